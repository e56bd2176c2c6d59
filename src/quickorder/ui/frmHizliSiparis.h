#pragma once

#include "quickorder/HizliSiparisOkuyucu.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace kv {

class ISepetServisi;
class TProgramUser;
class TSirketBaglanti;
class THizliEslestirici;
class THizliSiparisModel;

// "Hızlı Sipariş": a list of codes and quantities pasted, imported or typed, matched against
// the catalogue for the served customer a chunk at a time (progress, "Durdur"), each line's
// result shown with its fix, and the ready lines put into the basket at once.
class TfrmHizliSiparis : public QDialog
{
    Q_OBJECT
public:
    // enFazlaMiktar: the installation's limit of one line's quantity.
    TfrmHizliSiparis(TSirketBaglanti& db, const TProgramUser& kullanici, ISepetServisi* sepet, double enFazlaMiktar,
                     QWidget* parent = nullptr);
    ~TfrmHizliSiparis() override;

    THizliSiparisModel* model() const { return m_model; }
    // Lines from text as pasted (Ctrl+V in the grid, "Yapıştır").
    void metinEkle(const QString& metin);
    void dosyaEkle(const QString& yol);
    bool eslesiyor() const;

    void btnYapistirClick();
    void btnDosyaClick();
    void btnSepeteEkleClick();
    void btnDuzeltClick();
    void btnStoksuzClick();
    void btnIptalClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void satirlariEkle(const TOkunanListe& liste);
    void eslestirmeyiBaslat();
    void parcaEslestir();
    void secimDegisti();
    void ozetiYaz();
    int aktifSatir() const;

    TSirketBaglanti& m_db;
    const TProgramUser& m_kullanici;
    ISepetServisi* m_sepet;
    std::unique_ptr<THizliEslestirici> m_eslestirici;
    THizliSiparisModel* m_model;
    QTableView* m_grid;
    QLabel* m_lblAciklama;
    QComboBox* m_cmbAday;
    QPushButton* m_btnDuzelt;
    QPushButton* m_btnStoksuz;
    QProgressBar* m_prg;
    QPushButton* m_btnIptal;
    QPushButton* m_btnEslestir;
    QPushButton* m_btnSepeteEkle;
    QLabel* m_lblOzet;
    QTimer* m_tmr;
    int m_toplamEslesecek = 0;
    int m_eslesen = 0;
    bool m_baslikAtlandi = false;
};

} // namespace kv
