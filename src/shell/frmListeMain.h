#pragma once

#include "core/Kronometre.h"
#include "widgets/Kabuk.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace kv {

class IGuncellemeMotoru;
class TExcelAktarimServisi;
class TYerlesimDeposu;

// The main window: the toolbars, the hidden-tab work area, the representative box, the status
// bar, the activity stopwatch, the first-showing sequence and the close-down. It knows no
// feature: the modules add their pages, buttons, timers, steps and questions through IKabuk.
class TfrmListeMain : public QMainWindow, public IKabuk
{
    Q_OBJECT
  public:
    TfrmListeMain(TOturum& oturum, TDataListeModul& veriModulu, QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    // Installs a feature; the window keeps the module for the whole run.
    void modulEkle(std::unique_ptr<IModul> modul);
    template <class T> T* modul() const
    {
        for (const auto& m : m_moduller)
            if (auto* t = dynamic_cast<T*>(m.get()))
                return t;
        return nullptr;
    }

    // IKabuk
    TOturum& oturum() override { return m_oturum; }
    TSirketBaglanti& db() override;
    TDataListeModul& veriModulu() override { return m_veri; }
    QWidget* pencere() override { return this; }
    TYerlesimDeposu& yerlesim() override { return *m_yerlesim; }
    QWidget* sayfaEkle(const TSayfaTanimi& tanim) override;
    void sayfaGoster(const QString& sayfaAdi) override;
    QString aktifSayfa() const override;
    void butonEkle(const TButonTanimi& tanim) override;
    void kisayolEkle(QAction* eylem) override;
    QList<QAction*> kisayollar() const override { return m_kisayollar; }
    QTimer* zamanlayiciEkle(const TZamanlayiciTanimi& tanim) override;
    void acilisAdimiEkle(TAcilisAdimi adim, std::function<bool()> is) override;
    void kapanisSorusuEkle(std::function<std::optional<bool>()> soru) override;
    void yenidenBaglanincaEkle(std::function<bool()> is) override;
    void altSeritEkle(QWidget* serit) override;
    void setDurumPaneli(int panel, const QString& metin) override;
    void setTemsilci(const QString& adi, const QString& cep, const QString& mail) override;
    qint64 aktifSaniye() const override;
    bool yeniSurumVar() override;
    void guncellemeCalistir() override;

    QWidget* sayfa(const QString& ad) const override;
    // After a quiet reconnect: repeats the work of the page on screen; true when one did.
    bool isiTekrarla();

    void setGuncellemeMotoru(std::unique_ptr<IGuncellemeMotoru> motor);

    bool ProgramAktif() const { return m_programAktif; }
    QString aktifSure() const { return m_kronometre.metin(); }

    // Whether FormShow runs by itself on the first showing (tests switch it off).
    void setOtomatikAcilis(bool on) { m_otomatikAcilis = on; }
    void FormShow();
    // Reads the server switches, applies the user type and announces them.
    void AyarlariYukle();
    // Shows the buttons and pages the logged-in user may use.
    void kullaniciTipiKur();
    void ProgramClose();
    // Shows the window as the user left it (size, place, maximised); the first time maximised,
    // so that the net-price columns of the grids are on screen.
    void pencereyiGoster();
    bool kapanisYapildi() const { return m_kapanisYapildi; }
    // Another start of the same executable: come to the front and say so.
    void ikinciKopyaBasladi();
    void aktiflikDegisti(bool aktif);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QString baslik() const;
    struct TCubuk
    {
        QToolBar* bar = nullptr;
        std::multimap<int, QAction*> sira;
    };
    struct TGorunurluk
    {
        QAction* eylem;
        std::function<bool(const TProgramUser&)> kural;
    };
    void arayuzKur();
    QWidget* ustPanelKur();
    QToolButton* cubugaEkle(TCubuk& cubuk, int sira, const QString& ad);
    void butonTiklandi(const QString& ad);
    bool adimlariCalistir(TAcilisAdimi adim);
    bool kapanisSorusu();
    void bitir();

    TOturum& m_oturum;
    TDataListeModul& m_veri;
    std::unique_ptr<TYerlesimDeposu> m_yerlesim;
    std::unique_ptr<IGuncellemeMotoru> m_guncelleme;
    std::unique_ptr<TExcelAktarimServisi> m_aktarim;
    std::vector<std::unique_ptr<IModul>> m_moduller;

    QTabWidget* m_pgcWorkArea = nullptr;
    QVBoxLayout* m_ortaDuzen = nullptr;
    QButtonGroup* m_sayfaButonlari = nullptr;
    TCubuk m_anaCubuk, m_yardimCubugu, m_araclarCubugu;
    QHash<QString, QWidget*> m_sayfalar;
    QHash<QString, QString> m_butonSayfa; // button -> page
    QHash<QString, QAction*> m_butonAksiyon;
    QHash<QString, std::function<bool()>> m_sayfaAcilabilir;
    QHash<QString, std::function<void()>> m_butonIsleri;
    QList<TGorunurluk> m_gorunurluk;
    QList<QAction*> m_kisayollar;
    std::multimap<int, std::function<bool()>> m_adimlar;
    QList<std::function<std::optional<bool>()>> m_kapanisSorulari;
    QList<std::function<bool()>> m_tekrarlar;
    QList<QTimer*> m_acilisZamanlayicilari;
    QHash<QTimer*, std::function<int()>> m_acilisAraliklari;

    QGroupBox* m_grpTemsilci = nullptr;
    QLabel* m_lblTemsilciAdi = nullptr;
    QLabel* m_lblTemsilciCep = nullptr;
    QLabel* m_lblTemsilciMail = nullptr;
    QList<QLabel*> m_durumPanelleri;
    QTimer* m_tmrAktif = nullptr;

    TKronometre m_kronometre;
    bool m_programAktif = false;
    bool m_otomatikAcilis = true;
    bool m_acilisYapildi = false;
    bool m_kapanisYapildi = false;
};

} // namespace kv
