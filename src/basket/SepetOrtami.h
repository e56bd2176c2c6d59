#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

class IOdemeYonlendirme;
class TAyar;
class TProgramUser;
class TProperties;
class TSirketBaglanti;

// What the basket feature takes from the main window: the shared objects and the few
// services of other features it calls. Filled once by the main window.
struct TSepetOrtami
{
    TSirketBaglanti* db = nullptr;
    TProgramUser* kullanici = nullptr;
    TProperties* ayarlar = nullptr;
    TAyar* ayar = nullptr;
    IOdemeYonlendirme* odeme = nullptr; // nullptr: the system browser

    // Switches the served customer.
    std::function<void(const QString& cariKodu)> musteriYukle;
    // Whether a user is logged in (the page reloads only then).
    std::function<bool()> girisYapildi;
};

} // namespace kv
