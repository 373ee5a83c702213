#pragma once
// A synthetic region for the benchmarks: a connected, road-like network of places on a
// jittered grid over Bohemia and Moravia, about 2.5 paths per place. The same count always
// gives the same region.
#include <QString>

struct GenerovanaOblast {
    QString Prvni;     // a place in one corner of the grid
    QString Vzdaleny;  // a place in the opposite corner
    QString Posledni;  // the last place of the list
    int Mist = 0;
    int Cest = 0;
};

// Empties Uzly and Hrany and fills them with `pocetMist` places and their paths. Every place
// kind, path kind and marking occurs; names are unique and use Czech letters; some paths carry
// an elevation shape; lengths are texts with two decimals.
GenerovanaOblast GenerujOblast(int pocetMist, unsigned seed = 20240615u);
