#pragma once

#include <QString>

namespace kv {

class TKurulum;

// What the program asks of an update engine.
class IGuncellemeMotoru
{
  public:
    virtual ~IGuncellemeMotoru() = default;
    virtual bool yeniSurumVar() = 0;
    // Runs the update; true when the installer was started (the program then closes).
    virtual bool guncelle() = 0;
};

// Compares "a.b.c.d" versions number by number; missing parts count as 0.
int SurumKarsilastir(const QString& a, const QString& b);

// Updates from a folder (a share or a mounted server folder) named by the installation setting
// "GuncellemeKaynagi". Its sub-folder named after the brand holds the control file "KVupdate.inf":
//   [Guncelleme]
//   Versiyon=1.2.0.0
//   Dosya=kervan-kurulum-1.2.0.0.run
// The file is copied aside and run only when its SHA-256 equals the installation setting
// "GuncellemeSha256". Every step is written to "UPDATE.LOG" in the program folder.
class TKlasorGuncellemeMotoru final : public IGuncellemeMotoru
{
  public:
    TKlasorGuncellemeMotoru(const TKurulum& kurulum, QString marka, QString programSurumu);

    bool yeniSurumVar() override;
    bool guncelle() override;

    QString kontrolDosyasi() const;           // empty when no source is configured
    bool dogrula(const QString& dosya) const; // SHA-256 against the trusted setting

  private:
    void gunluk(const QString& satir) const;

    const TKurulum& m_kurulum;
    QString m_marka;
    QString m_programSurumu;
};

} // namespace kv
