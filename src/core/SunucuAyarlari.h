#pragma once

#include <QString>

namespace kv {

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

} // namespace kv
