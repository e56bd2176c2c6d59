#pragma once

#include "core/HataRaporu.h"

#include <QString>
#include <exception>
#include <functional>

class QObject;

namespace kv {

class TDataListeModul;
class TProgramUser;
class TProperties;

// Does the error text mean the database connection was lost? Plain, case-sensitive markers
// of the database client's connection failures.
bool HataKontrol(const QString& mesaj);
// The same for an error object: the connection's own lost-connection error, or a message
// with one of the markers.
bool HataKontrol(const std::exception& hata);

// The one place where every error that a feature does not catch ends up. A lost connection
// is re-opened quietly; anything else goes to the error window and the log.
class THataYakalayici
{
public:
    explicit THataYakalayici(TDataListeModul& dm);

    void setPencere(IHataPenceresi* pencere) { m_pencere = pencere; } // not owned
    void setProperties(const TProperties* p) { m_properties = p; }
    void setKullanici(const TProgramUser* u) { m_kullanici = u; }
    void setAnaPencereBasligi(std::function<QString()> fn) { m_anaPencereBasligi = std::move(fn); }
    void setAktifPencereAdi(std::function<QString()> fn) { m_aktifPencereAdi = std::move(fn); }
    void setBip(std::function<void()> fn) { m_bip = std::move(fn); }
    // Repeats the catalogue search when the search page shows; true when it did.
    void setAramaTekrarla(std::function<bool()> fn) { m_aramaTekrarla = std::move(fn); }
    // How "Çıkış" ends the program; by default the event loop is told to quit.
    void setSonlandir(std::function<void()> fn) { m_sonlandir = std::move(fn); }
    void setLogDosyasi(const QString& yol) { m_logDosyasi = yol; }
    const QString& logDosyasi() const { return m_logDosyasi; }

    // "<program>.log" beside the executable.
    static QString varsayilanLogDosyasi();
    static QString programVersiyonu();
    static QString yenidenBaglandiMesaji();

    // Handles an error caught anywhere; gonderen is the object whose event raised it.
    void yakala(std::exception_ptr hata, const QObject* gonderen);
    void yakala(const QString& mesaj, const QString& sinif, const QString& gonderen,
                bool veritabaniHatasi = false);
    // Only the log line, for an error the feature caught and reported itself.
    void logla(const QString& mesaj, const QString& sinif) const;

private:
    // The record of an error with what the program knows about where it happened.
    THataKaydi kayitOlustur(const QString& mesaj, const QString& sinif) const;
    void baglantiyiOnar(const QString& neden = {});
    void logYaz(const QString& satir) const;

    TDataListeModul& m_dm;
    IHataPenceresi* m_pencere = nullptr;
    const TProperties* m_properties = nullptr;
    const TProgramUser* m_kullanici = nullptr;
    std::function<QString()> m_anaPencereBasligi;
    std::function<QString()> m_aktifPencereAdi;
    std::function<void()> m_bip;
    std::function<bool()> m_aramaTekrarla;
    std::function<void()> m_sonlandir;
    QString m_logDosyasi;
    bool m_aramaTekrarda = false;
};

} // namespace kv
