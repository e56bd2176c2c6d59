#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QTimer;
class QWidget;

namespace kv {

class TDataListeModul;
class TOturum;
class TProgramUser;
class TSirketBaglanti;
class TYerlesimDeposu;

// The steps of the first showing of the main window, in the order they run. Steps of one
// phase run in the order they were added. The shell's own steps sit between them: the
// server switches are loaded after PlasiyerKarti's phase begins (see AyarlarYuklendi), the
// timers start after Markalar, the version check comes last.
enum class TAcilisAdimi {
    Giris = 10,         // login dialog: false ends the program
    SifreDegistir = 20, // forced password change
    GirisDuyurusu = 30, // login announcement
    MusteriSecimi = 40, // a representative chooses the customer: false ends the program
    PlasiyerKarti = 50, // after the server switches are loaded and the user type applied
    VadeUyarisi = 60,   // after the switches are announced
    Markalar = 70,
    KolonAyarlari = 80, // after the timers started
};

// A page of the work area and its button on the main toolbar.
struct TSayfaTanimi
{
    QString buton;  // objectName of the toolbar button, e.g. "btnSepet"
    QString sayfa;  // objectName of the page, e.g. "tabSepet"
    QString yazi;   // caption under the button
    QIcon simge;
    int sira = 0;   // toolbar order
    // The page's key: works from every page, shows the button pressed and is named in the
    // button's hint. kisayolAdi names its action (default: buton + "Kisayol"); kisayolIsi runs
    // after the key opened the page (for example to put the focus in the page's first box).
    QKeySequence kisayol;
    QString kisayolAdi;
    std::function<void()> kisayolIsi;
    // Visible for this user; no rule means always. Evaluated again after every login.
    std::function<bool(const TProgramUser&)> gorunur;
    // Asked before the page opens (a dealer's finance confirmation); false keeps the page.
    std::function<bool()> acilabilir;
};

// A button of the main toolbar that runs an action instead of opening a page, or one of the
// small toolbars beside it.
struct TButonTanimi
{
    enum TYer { AnaCubuk, YardimCubugu, AraclarCubugu };
    QString ad;
    QString yazi;   // caption on the main toolbar
    QString ipucu;  // hint on the small toolbars
    QIcon simge;
    TYer yer = AraclarCubugu;
    int sira = 0;
    QKeySequence kisayol;
    std::function<void()> is;
    std::function<bool(const TProgramUser&)> gorunur;
};

// A timer of the program. Every timer stops at the close-down.
struct TZamanlayiciTanimi
{
    QString ad;     // objectName, e.g. "tmrReklam"
    int aralik = 0; // ms
    std::function<void()> tik;
    // Started by the shell when the timers of the first showing start; the interval may be
    // computed then (from the server switches). Timers with other rules are started by
    // their feature.
    bool acilistaBasla = false;
    std::function<int()> acilisAraligi;
};

// What a feature's module sees of the shell. A module adds its pages, buttons, shortcuts,
// timers, steps of the first showing and close questions here, and connects to the signals of
// the login context for customer changes, loaded switches and the close-down.
class IKabuk
{
public:
    virtual ~IKabuk() = default;

    virtual TOturum& oturum() = 0;
    virtual TSirketBaglanti& db() = 0;
    virtual TDataListeModul& veriModulu() = 0;
    // Parent of the feature's dialogs.
    virtual QWidget* pencere() = 0;
    virtual TYerlesimDeposu& yerlesim() = 0;

    // The page (with a QVBoxLayout, owned by the shell).
    virtual QWidget* sayfaEkle(const TSayfaTanimi& tanim) = 0;
    // A page added by any module (nullptr when none has that name).
    virtual QWidget* sayfa(const QString& ad) const = 0;
    virtual void sayfaGoster(const QString& sayfa) = 0;
    virtual QString aktifSayfa() const = 0;
    virtual void butonEkle(const TButonTanimi& tanim) = 0;
    // A shortcut that works from every page; listed in the shortcut list.
    virtual void kisayolEkle(QAction* eylem) = 0;
    // Every shortcut registered so far, in registration order (the shortcut list shows them).
    virtual QList<QAction*> kisayollar() const = 0;
    virtual QTimer* zamanlayiciEkle(const TZamanlayiciTanimi& tanim) = 0;
    virtual void acilisAdimiEkle(TAcilisAdimi adim, std::function<bool()> is) = 0;
    // A close question: no value when it has nothing to ask, else whether to close. The first
    // question that asks decides; without one the shell asks its own.
    virtual void kapanisSorusuEkle(std::function<std::optional<bool>()> soru) = 0;
    // Repeats the user's work after a quiet reconnect; true when it did.
    virtual void yenidenBaglanincaEkle(std::function<bool()> is) = 0;
    // A strip under the work area (scrolling text, footer).
    virtual void altSeritEkle(QWidget* serit) = 0;

    // The frame's pieces that show the served customer and the representative.
    virtual void setDurumPaneli(int panel, const QString& metin) = 0; // 0 code, 1 title, 2 terminal, 3 condition
    virtual void setTemsilci(const QString& adi, const QString& cep, const QString& mail) = 0;
    // Seconds the program has been active (the stopwatch of the status bar).
    virtual qint64 aktifSaniye() const = 0;
    // The update component: whether the update server has a newer version, and its wizard.
    virtual bool yeniSurumVar() { return false; }
    virtual void guncellemeCalistir() {}
};

// A feature as the shell installs it.
class IModul
{
public:
    virtual ~IModul() = default;
    virtual void kur(IKabuk& kabuk) = 0;
};

} // namespace kv
