#pragma once

#include "basket/Sepet.h"
#include "basket/SepetOrtami.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace kv {

class TSepetModel;
struct TRehberKisit;
class TSiparisGonderici;
class TTarayiciOdemeYonlendirme;

// The basket page (the content of tabSepet): the lines of the served customer's basket with
// their approvals, the totals of the approved lines, and the order send.
class TSepetSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit TSepetSayfasi(TSepetOrtami ortam, QWidget* parent = nullptr);
    ~TSepetSayfasi() override;

    TSepet& sepet() { return *m_sepet; }
    TSepetModel* model() const { return m_model; }

    // Reload of lines and totals, keeping the current line.
    void actSepetOpenExecute();
    // The five shown totals to 0.
    void actSepetAltBosaltExecute();
    void rdoSepetClick(int kapsam);
    void chkSepetOnayClick(bool onay);
    void SattrSil1Click();
    void MiktarDeitir1Click();
    void actHemenSiparisExecute();
    void ackMusteriSepetSecimExecute();
    void ackSepetSecimExecute();
    void ackTumSepetSecimExecute();
    // The overdue-debt warning (after login).
    void VadeKontrol();
    // Captions of the discount columns from the server's IskKolon names.
    void iskontoBasliklari();
    // Shows or hides the six discount columns (the user's kl_isk1 ... kl_isk6).
    void iskontoKolonlari(const QList<bool>& gorunur);
    // The focus on the grid of lines.
    void satirlaraOdaklan();
    // Writes the pending approval edits.
    void bekleyenOnaylariYaz();

    // The add-to-basket flow for the other pages (origin "liste" or "sepet").
    bool SepeteUrunEkle(const QString& stokKodu, const QString& gonderimYeri);

    // The close check: every line of the customer, then whether any is left.
    bool sepetteSatirVarMi();

    // The spreadsheet export behind "Excel'e Aktar" (shown to sales support once set).
    void setExcelAktarim(std::function<void(QTableView*)> aktar);
    // Shortcuts the main window adds to itself so they work from every page.
    QList<QAction*> kisayollar() const { return m_kisayollar; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void toplamlariGoster();
    void musteriSec(int tur, const TRehberKisit& kisit);

    TSepetOrtami m_ortam;
    std::unique_ptr<TSepet> m_sepet;
    std::unique_ptr<TTarayiciOdemeYonlendirme> m_tarayici;
    TSepetModel* m_model;
    QTableView* GridSepet;
    QButtonGroup* rdoSepet;
    QCheckBox* chkSepetOnay;
    QLineEdit* numBrutTutar;
    QLineEdit* numIskonto;
    QLineEdit* numAraToplam;
    QLineEdit* numKDV;
    QLineEdit* numGenelToplam;
    QLineEdit* numSatirIskTutar;
    QLabel* lblAltToplam;
    QLineEdit* edtNot;
    QAction* ExcelAktar1;
    std::function<void(QTableView*)> m_excelAktar;
    QList<QAction*> m_kisayollar;
};

} // namespace kv
