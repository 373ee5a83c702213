#pragma once
// Numbers looked up by the storage of a text rather than by its letters. A copy of a QString
// shares its text, so where texts are copies of originals (a sorted copy of the places' names),
// a lookup by the original's storage finds the copy's number without hashing or comparing a
// letter. Two texts of the same storage and length are the same text; a text that has the same
// letters in another storage is simply not found, and the caller looks it up by its letters.
// A map lives only while the texts it was given stay alive and unchanged: a freed storage may
// come back holding other letters.
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

class TextStorageMap {
public:
    // Room for that many texts.
    explicit TextStorageMap(std::size_t texts)
    {
        std::size_t size = 16;
        while (size < 2 * texts)
            size *= 2;
        mask_ = size - 1;
        slots_.assign(size, Slot{});
        room_ = texts;
    }

    // Keeps the first number given for a storage; beyond the room asked for, nothing more is kept.
    void insert(const QString& text, int number)
    {
        if (number < 0 || room_ == 0)
            return;
        std::size_t i = place(text.constData());
        while (slots_[i].number >= 0 && !same(slots_[i], text))
            i = (i + 1) & mask_;
        if (slots_[i].number < 0) {
            slots_[i] = {text.constData(), text.size(), number};
            --room_;
        }
    }

    // The number kept for this very text's storage; -1 when none.
    int find(const QString& text) const
    {
        for (std::size_t i = place(text.constData());; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.number < 0 || same(s, text))
                return s.number;
        }
    }

private:
    struct Slot {
        const QChar* data = nullptr;
        qsizetype size = 0;
        int number = -1;
    };
    static bool same(const Slot& s, const QString& text) { return s.data == text.constData() && s.size == text.size(); }
    std::size_t place(const QChar* d) const
    {
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(d)) * 0x9E3779B97F4A7C15ull) >> 24) & mask_;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t room_ = 0;
};

} // namespace platform
