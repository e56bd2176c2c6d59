#pragma once

#include "core/Servisler.h"
#include "db/SirketBaglanti.h"

#include <QDialog>
#include <functional>

class QTableWidget;

namespace kv {

class TProgramUser;

// "Muadil": the members of one equivalents group with the customer's prices; a member goes
// into the basket from its row (a positive whole multiple of its minimum order quantity).
class TfrmMuadilSiparis : public QDialog, private IUrunListesi
{
    Q_OBJECT
public:
    TfrmMuadilSiparis(TSirketBaglanti& db, const TProgramUser& user, QWidget* parent = nullptr);

    QString fMuadilID;
    bool fStokDurumVisible = true;
    bool fStokBakiyeVisible = true;
    // The basket's add (the basket service); empty when written, else why it was refused.
    std::function<QString(const QString& stokKodu, double miktar)> sepeteEkle;
    // The picture window for a row, stepping through this window's rows.
    std::function<void(const QString& stokKodu, const QString& stokAdi, IUrunListesi* liste)> resimleriGoster;

    // Loads the rows (ap_MuadilStok); call once the fields are set.
    void yukle();
    QTableWidget* grid() const { return m_grid; }
    // The add button of a row.
    void satirEkle(int satir);

    enum TKolon { kResim, kStokKodu, kStokAdi, kMarka, kUreticiKodu, kMinSip, kStokDurum, kBakiye, kNetMaliyet,
                  kKdvNetMaliyet, kMiktar, kEkle, kKolonSayisi };

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    int satirSayisi() const override;
    int cariSatir() const override;
    void setCariSatir(int satir) override;
    QString stokKodu(int satir) const override;
    QString stokAdi(int satir) const override;
    void miktaraOdaklan(int satir);
    void resimAc(int satir);

    TSirketBaglanti& m_db;
    const TProgramUser& m_user;
    QTableWidget* m_grid;
};

} // namespace kv
