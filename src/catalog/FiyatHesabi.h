#pragma once

#include <QString>

namespace kv {

// Inputs of the computed search columns, as one result row carries them.
struct TFiyatGirdisi
{
    double oran[6] = {0, 0, 0, 0, 0, 0}; // oran1..oran6
    double kmpOrani = 0;
    double spotFiat = 0;
    double listeFiat = 0;
    double kdvOrani = 0;
    double kampanya = 0; // KAMPANYA as the server sent it
};

struct TFiyatSonucu
{
    double toplamIskonto = 0;
    double kampanya = 0;
    double netMaliyet = 0;
    double kdvliNetMaliyet = 0;
    double sizinFiat = 0;
};

// The customer's price columns of a search row, computed in extended precision without rounding.
// The grid's factor takes six chain rates and the campaign rate (the product facts add a seventh).
TFiyatSonucu fiyatHesapla(const TFiyatGirdisi& g, double satisCarpan);

// Hints of the search grid cells.
QString muadilIpucu(int deger);
QString tamamlayiciIpucu(int deger);
QString kampanyaIpucu(int deger);
QString rafKoduIpucu(const QString& deger);
QString resimIpucu(int deger, bool listeGorunumu);


} // namespace kv
