#pragma once

#include "catalog/KolonAyar.h"
#include "catalog/KatalogArama.h"

#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace kv {

class TAramaModel;
class TProperties;
class TProgramUser;
class TSirketBaglanti;

// The search page (tabArama): filters, result grid with the customer's prices, the product
// information panel. The main window puts it into its page and adds actions() to itself so that
// F3, F12 and Ctrl+F work from every page.
class TAramaSayfasi : public QWidget
{
    Q_OBJECT
public:
    TAramaSayfasi(TSirketBaglanti& db, TProgramUser& user, const TProperties& properties, QWidget* parent = nullptr);
    ~TAramaSayfasi() override;

    // Hooks filled by the main window and the features that open from the grid.
    std::function<void(const QString& stokKodu, const QString& gonderimYeri)> SepeteUrunEkle;
    std::function<void(const QString& stokKodu, const QString& stokAdi)> ResimleriGoster;
    std::function<void(const QString& muadilKod, bool stokDurumuGorunur, bool bakiyeGorunur)> MuadilleriGoster;
    std::function<void(const QString& stokKodu)> TamamlayicilariGoster;
    std::function<void()> SayfayiEtkinlestir; // make tabArama active and "Arama" pressed
    std::function<bool()> SayfaEtkinMi;
    // "Excel'e Aktar" of the result grid, offered to the sales-support desk (user type 2).
    std::function<void(QTableView* grid)> ExceleAktar;
    void setAktifSaniye(std::function<qint64()> kaynak);

    // Commands.
    void actBulExecute();
    void actTemizleExecute();
    void ackHizliArama();
    // The quick-search box takes the focus with its text selected.
    void hizliAramayaOdaklan();
    void btnOncekiClick();
    void btnGorunumClick();
    void btnDetayClick(); // the filter band 154 <-> 64
    void ackIskontoExecute(); // F12
    void actTedarikciLoad();
    void actMarkaLoad();
    void actModelLoad();
    void GetGridValues();
    void AlanAyarlar1Click();
    void StokKoduKopyala1Click();

    void setFiyatPaneliGorunur(bool gorunur);
    void setUstPanelYuksekligi(int yukseklik);
    int ustPanelYuksekligi() const;
    bool sonucAcik() const;
    // After a quiet reconnect: repeats the search that was showing; true when it did.
    bool aramayiTekrarla();
    // Another customer is served: search again for its prices, or clear what the previous one saw.
    void musteriDegisti();

    TKatalogArama& arama() { return m_arama; }
    TAramaModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }
    QMenu* popupMenu() const { return m_popup; } // further features add their entries
    QString seciliStokKodu() const;
    TAramaKriteri kriter() const;
    const TKolonAyari& kolonAyari() const { return m_kolonAyari; }

    QAction* actBul() const { return m_actBul; }
    QAction* actTemizle() const { return m_actTemizle; }
    QAction* ackIskonto() const { return m_ackIskonto; }

signals:
    // After the column settings were applied (the basket page switches its discount columns).
    void kolonAyariUygulandi(const kv::TKolonAyari& ayar);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void kur();
    void gridCiftTiklama(const QModelIndex& index);
    void satirDegisti();
    void urunBilgisiniTemizle();
    void oncekiAramayiYukle(const TArama& a);
    void gridFokus(bool var);
    void sonucuKapat();
    void iskontoBasliklari();
    void listeDoldur(QComboBox* cmb, const TSonuc& r, bool bosIlk);

    TSirketBaglanti& m_db;
    TProgramUser& m_user;
    const TProperties& m_properties;
    TKatalogArama m_arama;
    TAramaModel* m_model;
    TKolonAyari m_kolonAyari;
    bool m_bulVarsayilan = true;

    QWidget* m_pnlSearchNew = nullptr;
    QWidget* m_altSatirlar = nullptr;
    QLineEdit* m_edtHizliArama = nullptr;
    QComboBox* m_cmbMarka = nullptr;
    QComboBox* m_cmbAracMarka = nullptr;
    QComboBox* m_cmbModel = nullptr;
    QComboBox* m_cmbDurum = nullptr;
    QCheckBox* m_chkKmp = nullptr;
    QCheckBox* m_chkYeni = nullptr;
    QCheckBox* m_chkLDYedek = nullptr;
    QCheckBox* m_chkSatBitir = nullptr;
    QLineEdit* m_edtMuadil = nullptr;
    QLineEdit* m_edtTamamlayici = nullptr;
    QPushButton* m_btnBul = nullptr;
    QPushButton* m_btnTemizle = nullptr;
    QPushButton* m_btnOnceki = nullptr;
    QPushButton* m_btnGorunum = nullptr;
    QPushButton* m_btnDetay = nullptr;
    QTableView* m_grid = nullptr;
    QMenu* m_popup = nullptr;
    QGroupBox* m_pnlIskonto = nullptr;
    QPlainTextEdit* m_mmBilgi = nullptr;
    QLabel* m_lbl[6] = {};
    QLineEdit* m_num[6] = {};
    QWidget* m_pnlGenel1 = nullptr;
    QWidget* m_pnlGenel2 = nullptr;
    QWidget* m_pnlSatir1 = nullptr;
    QWidget* m_pnlSatir2 = nullptr;
    QLineEdit* m_numListeFiat = nullptr;
    QLineEdit* m_numNetMaliyet = nullptr;
    QLineEdit* m_numKdvliNetMaliyet = nullptr;
    QAction* m_actBul = nullptr;
    QAction* m_actTemizle = nullptr;
    QAction* m_ackIskonto = nullptr;
    QAction* m_actKopyala = nullptr;
    QAction* m_actAlanAyarlari = nullptr;
    QAction* m_actExcel = nullptr;
};

} // namespace kv
