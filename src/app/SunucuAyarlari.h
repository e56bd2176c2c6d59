#pragma once

#include <QString>

namespace kv {

class TSonuc;
class TProperties;
class TAyar;

// What the server switches of tb_ayarlar decide about the main window. The window applies it;
// the decisions themselves are made without it.
struct TSunucuAyarlari
{
    bool satirVar = false;
    bool musteriAdiGoster = false;   // pnlMusteriAdi
    bool yuruyenYaziGoster = false;  // ledHaber
    bool footerGoster = false;       // pnlFooter, tmrFooter on
    bool fiyatSekmesiGoster = false; // pnlIskonto
    bool bannerBaslat = false;       // tmrBanner on
    bool aramaPaneliDaralt = false;  // the upper search panel collapsed
    bool posTarayiciGizle = false;   // WebBrowserPos and btnPos hidden
    int bannerAraligi = 18000;       // ms, for tmrBanner and tmrFooter
};

// A letter switch: on exactly for the single letter "E".
bool HarfAnahtari(const TSonuc& rows, const char* kolon);

// Fills TProperties and TAyar from the first row of "select * from tb_ayarlar". No row leaves
// every switch at its default. A missing column raises as the database client does.
TSunucuAyarlari AyarlariOku(const TSonuc& rows, TProperties& p, TAyar& a);

} // namespace kv
