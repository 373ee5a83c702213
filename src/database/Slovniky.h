/*
 * Holds three fixed tables of Czech names in which the position of an entry is its code. A place's
 * Typ indexes TypyMist, a path's Cesta indexes TypyCest, and Znaceni and Znaceni2 index
 * TypyZnaceni. The region files store these codes as numbers, not names, so inserting or
 * reordering entries would rename records already saved. Entry 0 of each table is its "unknown"
 * name.
 */
#pragma once
// The vocabularies that place kinds, path kinds and trail markings index by their stored codes.
#include <QString>
#include <array>

// Valid codes are 0 to 39: code 12 gives "Hrad" and 39 gives "Vrchol". The operator [] of
// std::array checks no bounds, so TypMimoDatabazi, one past the end, must be tested for before
// indexing. A 41st kind would take code 40 and collide with it.
inline const std::array<QString, 40> TypyMist = {
    QStringLiteral("(Neznámý)"), QStringLiteral("Rozcestník"), QStringLiteral("Vyhlídka"),
    QStringLiteral("Obec"), QStringLiteral("Restaurace"), QStringLiteral("Hospoda"),
    QStringLiteral("Bufet"), QStringLiteral("Hotel"), QStringLiteral("Penzion/Chata"),
    QStringLiteral("Jiné ubytování"), QStringLiteral("Tábořiště"), QStringLiteral("Autokemp"),
    QStringLiteral("Hrad"), QStringLiteral("Zámek"), QStringLiteral("Zřícenina"),
    QStringLiteral("Vodní plocha"), QStringLiteral("Parkoviště"), QStringLiteral("Zastávka ČD"),
    QStringLiteral("Zastávka BUS"), QStringLiteral("Most"), QStringLiteral("Hraniční přechod"),
    QStringLiteral("Křižovatka/Křížení"), QStringLiteral("Kulturní památka"),
    QStringLiteral("Přírodní zajímavost"), QStringLiteral("Pramen"), QStringLiteral("Koupání"),
    QStringLiteral("Přívoz"), QStringLiteral("Informační centrum"), QStringLiteral("Čerpací stanice"),
    QStringLiteral("Jeskyně"), QStringLiteral("Rozhledna"), QStringLiteral("Hájovna"),
    QStringLiteral("Mlýn"), QStringLiteral("Usedlost"), QStringLiteral("Pomník"),
    QStringLiteral("Kříž"), QStringLiteral("Kaple"), QStringLiteral("Kostel"),
    QStringLiteral("Pozoruhodné místo"), QStringLiteral("Vrchol"),
};

// The kind of a route point whose place is missing from the database; never stored in a place.
inline constexpr int TypMimoDatabazi = 40;

// Valid codes are 0 to 8, from 1 for "Pěší" up to 8 for "Dálnice".
inline const std::array<QString, 9> TypyCest = {
    QStringLiteral("(Neznámá)"), QStringLiteral("Pěší"), QStringLiteral("Lesní/polní"),
    QStringLiteral("Vozová"), QStringLiteral("Silnice III.třídy/MK"), QStringLiteral("Silnice II. třídy"),
    QStringLiteral("Silnice I. třídy"), QStringLiteral("Víceproudá silnice"), QStringLiteral("Dálnice"),
};

// Code 0 means no marking, for both markings of a path.
inline const std::array<QString, 18> TypyZnaceni = {
    QStringLiteral("(Neznámé)"), QStringLiteral("Červená pěší"), QStringLiteral("Modrá pěší"),
    QStringLiteral("Zelená pěší"), QStringLiteral("Žlutá pěší"), QStringLiteral("Červená místní"),
    QStringLiteral("Modrá místní"), QStringLiteral("Zelená místní"), QStringLiteral("Žlutá místní"),
    QStringLiteral("Červená cyklo"), QStringLiteral("Modrá cyklo"), QStringLiteral("Zelená cyklo"),
    QStringLiteral("Bílá cyklo"), QStringLiteral("Doporučená cyklo"), QStringLiteral("Spojovací cyklo"),
    QStringLiteral("Trasa cyklo"), QStringLiteral("Naučná stezka"), QStringLiteral("Stezka cyklo"),
};
