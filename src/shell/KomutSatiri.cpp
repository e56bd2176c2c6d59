/*
 * Reads the command line before anything starts. --help or -h and --version end the reading at
 * once, a word without a leading dash is skipped, and each dashed word must be one of the
 * program's options or one of Qt's, otherwise the result is Hatali with that word. An option that
 * takes a value makes the loop skip the next argument unchecked. yardim returns the translated
 * option list.
 */
#include "shell/KomutSatiri.h"

#include <QCoreApplication>

#include <initializer_list>

namespace kv {

namespace {

QString tr(const char* s) { return QCoreApplication::translate("kv::TKomutSatiri", s); }

struct TSecenek
{
    const char* ad;
    bool degerli; // followed by a value
};

// The program's own options; the installer helpers take a value.
constexpr TSecenek kSecenekler[] = {{"--bayi", false},          {"--plasiyer", false},  {"--verify-database", false},
                                    {"--encode-key", true},     {"--encipher", true},   {"--no-sandbox", false},
                                    {"--version", false},       {"--help", false}};

// Qt's own options (with one dash or two), those followed by a value first.
constexpr const char* kQtDegerli[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                      "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display",
                                      "geometry", "title", "name", "visual", "ncols", "cmap", "qmljsdebugger"};
constexpr const char* kQtTek[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The option's name without its dashes, and whether it is Qt's (with a value or not).
bool qtSecenegi(const QString& arg, bool* degerli)
{
    // Strips one or two leading dashes and everything from '=' on; "--style=fusion" gives "style"
    // and "-platform" gives "platform".
    QString ad = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    if (const qsizetype esit = ad.indexOf(QLatin1Char('=')); esit >= 0)
        ad.truncate(esit);
    for (const char* q : kQtDegerli)
        if (ad == QLatin1String(q)) {
            *degerli = !arg.contains(QLatin1Char('='));
            return true;
        }
    for (const char* q : kQtTek)
        if (ad == QLatin1String(q)) {
            *degerli = false;
            return true;
        }
    return false;
}

} // namespace

TKomutSatiri TKomutSatiri::oku(const QStringList& args)
{
    TKomutSatiri k;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Help and version return at the first one met, but an unknown option earlier in the list
        // has already returned Hatali.
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return {TIs::Yardim, {}};
        if (a == QLatin1String("--version"))
            return {TIs::Surum, {}};
        if (!a.startsWith(QLatin1Char('-')))
            continue; // a value, or a word the program does not look at
        bool bilinen = false, degerli = false;
        // Program options must match exactly, so "--bayi=1" falls through to the Qt check, which
        // does not know "bayi" either, and ends as Hatali.
        for (const TSecenek& s : kSecenekler)
            if (a == QLatin1String(s.ad)) {
                bilinen = true;
                degerli = s.degerli;
            }
        if (!bilinen)
            bilinen = qtSecenegi(a, &degerli);
        if (!bilinen) {
            k.is = TIs::Hatali;
            k.hatali = a;
            return k;
        }
        // In "--encipher -x" the "-x" is taken as the value and never checked as an option; a
        // value option given last just ends the loop.
        if (degerli)
            ++i; // its value, whatever it looks like
    }
    return k;
}

QString TKomutSatiri::yardim()
{
    return tr("Kullanım: kervan [SEÇENEK]\n"
              "  --bayi                Giriş ekranını bayi girişiyle açar.\n"
              "  --plasiyer            Giriş ekranını plasiyer (temsilci) girişiyle açar.\n"
              "  --verify-database     Şirket veritabanını denetler, sonucu yazar ve çıkar.\n"
              "  --encode-key METİN    Program anahtarının Ayarlar.ini'de saklanacak biçimini yazar ve çıkar.\n"
              "  --encipher METİN      Bir gizli değeri bu kurulumun anahtarıyla şifreleyip yazar ve çıkar.\n"
              "  --no-sandbox          Gömülü tarayıcıyı korumalı alan olmadan başlatır.\n"
              "  --version             Program sürümünü yazar ve çıkar.\n"
              "  --help                Bu listeyi yazar ve çıkar.\n"
              "Qt'nin kendi seçenekleri (-platform, -style, ...) de kullanılabilir.\n");
}

} // namespace kv
