#pragma once

#include "app/Kronometre.h"
#include "app/MusteriBaglami.h"
#include "app/SunucuAyarlari.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QAction;

namespace kv {

class TKurulum;
class TProperties;
class TProgramUser;
class TAyar;
class TSirketBaglanti;
class TStok;
class TYerlesimDeposu;
class IGuncellemeMotoru;

// The main window: toolbar, hidden-tab work area with one page per feature, the representative
// box, the status bar, the program's timers, the first-showing sequence and the close-down.
// Features plug in through the pages (sayfa / sayfayaYerlestir), the steps of the first showing
// (acilis), the timer ticks (tikler), the button actions (setButonIsi) and the close hooks.
class TfrmListeMain : public QMainWindow, public IMusteriGorunum
{
    Q_OBJECT
  public:
    explicit TfrmListeMain(std::unique_ptr<TKurulum> kurulum, QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    // Shared objects, owned by the window for the whole run.
    TKurulum& kurulum() const { return *m_kurulum; }
    TProperties& properties() const { return *m_properties; }
    TProgramUser& programUser() const { return *m_user; }
    TAyar& ayar() const { return *m_ayar; }
    TYerlesimDeposu& yerlesim() const { return *m_yerlesim; }

    // The company connection of the data module (not owned). AyarlariYukle reads from it;
    // the shared product object TStok is made on it.
    void setSirketBaglanti(TSirketBaglanti* db);
    TSirketBaglanti* sirketBaglanti() const { return m_db; }
    TStok* stok() const { return m_stok.get(); } // nullptr until there is a connection

    // Work-area pages by objectName: tabArama, tabSepet, tabSiparis, tabStok, tabFinans,
    // tabKatalog, tabPlasiyer, tabSatisDestek, tabSanalPos. Each has a QVBoxLayout.
    QWidget* sayfa(const QString& ad) const;
    // Puts a feature's widget into its page (the page takes ownership).
    void sayfayaYerlestir(const QString& sayfaAdi, QWidget* icerik);
    void sayfaGoster(const QString& sayfaAdi);
    QString aktifSayfa() const;

    // Steps of the first showing that other features supply; an unset step is skipped.
    struct TAcilisAdimlari
    {
        std::function<bool()> giris;          // login dialog: sets GirisYapildi/SifreDegismeli
        std::function<void()> sifreDegistir;  // forced password change
        std::function<void()> girisDuyurusu;  // login announcement
        std::function<bool()> musteriSecimi;  // representatives: false ends the program
        std::function<void()> plasiyerKarti;  // representative card for CariPlasiyerKodu
        std::function<void()> vadeUyarisi;    // overdue-debt warning
        std::function<void()> markalariYukle; // brand lists of the search page
        std::function<void()> kolonAyarlari;  // grid column settings
    } acilis;

    // Ticks of the timers; ticks without a handler do nothing.
    struct TZamanlayiciIsleri
    {
        std::function<void()> takipListesi, yuruyenYazi, reklam, reklam2, siparisOnay, banner, footer;
    } tikler;

    // Run after the server switches are loaded and applied (captions, sub-pages, periods, menus).
    std::vector<std::function<void(const TSunucuAyarlari&)>> ayarlarYuklendi;
    // Run at close-down before the layout store is written.
    std::vector<std::function<void(TYerlesimDeposu&)>> yerlesimKaydet;
    // Close question: shows every basket line and says whether the basket holds any.
    std::function<bool()> sepetDoluMu;
    // A dealer opening the finance page confirms the password first.
    std::function<bool()> finansSifreOnayi;
    // Close-down of the data module (heartbeat off, presence client and dbSirket closed).
    std::function<void()> veriModuluKapat;

    // Action of a toolbar button (btnIstekSikayet, btnPasswordChange, btnTakipDenetle,
    // RzToolButton1, btnVade, btnTumMesajlar, btnHelp, btnRemoteDesktop...).
    void setButonIsi(const QString& butonAdi, std::function<void()> is);

    void setGuncellemeMotoru(std::unique_ptr<IGuncellemeMotoru> motor);

    // The served customer as the frame shows it (name bar, status panels, representative box).
    void musteriGoster(const TProgramUser& user) override;
    void kosulGoster(const QString& kosulKodu) override;
    void temsilciGoster(const QString& ad, const QString& cep, const QString& mail) override;
    void hesapEkstresiKapat() override;
    void hesapGridBosalt() override;
    void aramaYenile() override;
    // What the pages do when the served customer changes.
    struct TMusteriIsleri
    {
        std::function<void()> hesapEkstresiKapat, hesapGridBosalt, aramaYenile;
    } musteriIsleri;

    void setMusteriAdi(const QString& metin);
    void setDurumPaneli(int panel, const QString& metin); // 0 code, 1 title, 2 terminal, 3 condition
    void setTemsilci(const QString& adi, const QString& cep, const QString& mail);

    bool GirisYapildi = false;
    bool SifreDegismeli = false;
    bool ProgramAktif() const { return m_programAktif; }
    QString aktifSure() const { return m_kronometre.metin(); }
    const QByteArray& alarmSesi() const { return m_alarmSesi; }
    const TSunucuAyarlari& sunucuAyarlari() const { return m_sunucuAyarlari; }

    // Whether FormShow runs by itself on the first showing (tests switch it off).
    void setOtomatikAcilis(bool on) { m_otomatikAcilis = on; }
    void FormShow();
    void AyarlariYukle();
    void ayarlariUygula(const TSunucuAyarlari& s);
    void kullaniciTipiKur();
    void ProgramClose();
    bool kapanisYapildi() const { return m_kapanisYapildi; }
    // Another start of the same executable: come to the front and say so.
    void ikinciKopyaBasladi();
    void aktiflikDegisti(bool aktif);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void arayuzKur();
    QWidget* ustPanelKur();
    void sayfalariKur();
    void zamanlayicilariKur();
    QToolButton* butonEkle(QToolBar* bar, const char* ad, const QString& yazi, const QString& ipucu = {});
    void butonGorunur(const char* ad, bool gorunur);
    void butonTiklandi(const QString& ad);
    bool kapanisSorusu();
    void bannerOklari();

    std::unique_ptr<TKurulum> m_kurulum;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TAyar> m_ayar;
    std::unique_ptr<TStok> m_stok;
    std::unique_ptr<TYerlesimDeposu> m_yerlesim;
    std::unique_ptr<IGuncellemeMotoru> m_guncelleme;
    TSirketBaglanti* m_db = nullptr;

    QTabWidget* m_pgcWorkArea = nullptr;
    QHash<QString, QWidget*> m_sayfalar;
    QHash<QString, QString> m_butonSayfa; // button -> page
    QHash<QString, QAction*> m_butonAksiyon;
    QHash<QString, std::function<void()>> m_butonIsleri;
    QGroupBox* m_grpTemsilci = nullptr;
    QLabel* m_lblTemsilciAdi = nullptr;
    QLabel* m_lblTemsilciCep = nullptr;
    QLabel* m_lblTemsilciMail = nullptr;
    QWidget* m_pnlMusteriAdi = nullptr;
    QLabel* m_lblMusteriAdi = nullptr;
    QLabel* m_ledHaber = nullptr;
    QWidget* m_pnlFooter = nullptr;
    QList<QLabel*> m_durumPanelleri;

  public:
    QTimer* tmrTakipListesi = nullptr;
    QTimer* tmrYuruyenYazi = nullptr;
    QTimer* tmrReklam = nullptr;
    QTimer* tmrReklam2 = nullptr;
    QTimer* tmrSiparisOnay = nullptr;
    QTimer* tmrBanner = nullptr;
    QTimer* tmrFooter = nullptr;
    QTimer* tmrAktif = nullptr;

  private:
    TKronometre m_kronometre;
    TSunucuAyarlari m_sunucuAyarlari;
    QByteArray m_alarmSesi;
    bool m_programAktif = false;
    bool m_otomatikAcilis = true;
    bool m_acilisYapildi = false;
    bool m_kapanisYapildi = false;
};

} // namespace kv
