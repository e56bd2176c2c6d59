#pragma once

#include "db/SqlMetni.h"

#include <QString>

namespace kv::MesajSql {

// Whose announcements and texts a query takes.
enum class TKitle {
    Musteri,       // "G", or "K" for the customer's price condition (:KISIT)
    Plasiyer,      // "G" or "P": representatives of user type 1
    DigerPlasiyer, // "G" only in the periodic popups and the scrolling text
};

// Announcements.
QString girisDuyurusu(bool plasiyer);
QString yeniDuyuru(TKitle kitle);
QString tekrarDuyuru(TKitle kitle); // :DAKIKA = minus the minutes between repeats
QString duyuruDetayInsert();
QString duyuruDetayUpdate();

// Scrolling text and the all-messages list.
QString yuruyenYazi(TKitle kitle);
QString tumMesajlar(bool plasiyer);

// Banners.
QString bannerSol();
QString bannerSag();
QString footer();

// Requests.
QString istekInsert();

// Every text above, for the statement check.
TSqlMetinleri metinler();

} // namespace kv::MesajSql
