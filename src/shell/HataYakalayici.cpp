#include "shell/HataYakalayici.h"

#include "core/HataGunlugu.h"

#include "db/DataListeModul.h"
#include "core/Notices.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/KervanError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QtDebug>
#include <typeinfo>
#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace kv {

bool HataKontrol(const QString& mesaj) { return baglantiKoptuMu(mesaj); }

bool HataKontrol(const std::exception& hata)
{
    if (dynamic_cast<const TBaglantiKoptu*>(&hata))
        return true;
    if (const auto* k = dynamic_cast<const TKervanHata*>(&hata))
        return HataKontrol(k->message());
    return false;
}

namespace {
QString sinifAdi(const std::type_info& tip)
{
#if defined(__GNUG__)
    int durum = 0;
    char* ad = abi::__cxa_demangle(tip.name(), nullptr, nullptr, &durum);
    if (durum == 0 && ad) {
        const QString s = QString::fromLatin1(ad);
        std::free(ad);
        return s;
    }
#endif
    return QString::fromLatin1(tip.name());
}

QString yalinAd(QString ad)
{
    // The namespace says nothing to the reader of an error report.
    if (ad.startsWith(QLatin1String("kv::")))
        ad.remove(0, 4);
    return ad;
}
} // namespace

THataYakalayici::THataYakalayici(TDataListeModul& dm) : m_dm(dm), m_logDosyasi(varsayilanLogDosyasi()) {}

QString THataYakalayici::varsayilanLogDosyasi()
{
    if (!QCoreApplication::instance())
        return {};
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return QDir(exe.absolutePath()).filePath(exe.completeBaseName() + QStringLiteral(".log"));
}

QString THataYakalayici::programVersiyonu()
{
    QStringList parcalar = QString::fromLatin1(KERVAN_VERSION_STRING).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parcalar.isEmpty())
        return {};
    while (parcalar.size() < 4)
        parcalar << QStringLiteral("0");
    return parcalar.mid(0, 4).join(QLatin1Char('.'));
}

QString THataYakalayici::yenidenBaglandiMesaji()
{
    return QCoreApplication::translate("kv::THataYakalayici",
                                       "Bağlantı yeniden kuruldu. Son işleminiz tamamlanamadı, lütfen tekrar deneyiniz.");
}

void THataYakalayici::yakala(std::exception_ptr hata, const QObject* gonderen)
{
    const QString gonderenAdi = gonderen ? yalinAd(QString::fromLatin1(gonderen->metaObject()->className())) : QString();
    try {
        std::rethrow_exception(hata);
    } catch (const TDosyaDegisti& e) {
        noticeService().beklemeGizle();
        baglantiyiOnar(e.message());
    } catch (const TBaglantiKoptu&) {
        noticeService().beklemeGizle();
        baglantiyiOnar();
    } catch (const TVeritabaniMesgul& e) {
        // The user reads what to do; the log keeps the engine's own words too.
        logYaz(QStringLiteral("%1: %2").arg(QString::fromLatin1(e.className()), e.motorMetni()));
        yakala(e.message(), QString::fromLatin1(e.className()), gonderenAdi, true);
    } catch (const TVeritabaniHata& e) {
        yakala(e.message(), QString::fromLatin1(e.className()), gonderenAdi, true);
    } catch (const TKervanHata& e) {
        yakala(e.message(), QString::fromLatin1(e.className()), gonderenAdi);
    } catch (const std::exception& e) {
        yakala(QString::fromLocal8Bit(e.what()), sinifAdi(typeid(e)), gonderenAdi);
    } catch (...) {
        yakala(QStringLiteral("Bilinmeyen hata"), QStringLiteral("Unknown"), gonderenAdi);
    }
}

void THataYakalayici::yakala(const QString& mesaj, const QString& sinif, const QString& gonderen,
                             bool veritabaniHatasi)
{
    noticeService().beklemeGizle();

    // The embedded engine has no network markers: a database error on a connection that is
    // no longer open is a lost connection too.
    if (HataKontrol(mesaj) || (veritabaniHatasi && !m_dm.dbSirket().bagliMi())) {
        baglantiyiOnar();
        return;
    }

    THataKaydi kayit = kayitOlustur(mesaj, sinif);
    kayit.gonderen = gonderen;

    if (m_bip)
        m_bip();
    THataPencereSonucu sonuc = THataPencereSonucu::Devam;
    try {
        if (m_pencere)
            sonuc = m_pencere->goster(kayit);
    } catch (...) {
        logYaz(kayit.logSatiri());
        throw;
    }
    // Whatever closed the window, the error is on record before the program goes on or ends.
    logYaz(kayit.logSatiri());
    if (sonuc == THataPencereSonucu::Cikis) {
        if (m_sonlandir)
            m_sonlandir();
        else if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void THataYakalayici::baglantiyiOnar(const QString& neden)
{
    if (!m_dm.BaglantiKontrol())
        return; // the user has been told and the program is ending

    bool aramaTekrarlandi = false;
    if (m_aramaTekrarla && !m_aramaTekrarda) {
        // While the search runs again, a failure of its own is handled without a second repeat.
        struct TBayrak
        {
            bool& b;
            explicit TBayrak(bool& x) : b(x) { b = true; }
            ~TBayrak() { b = false; }
        } bayrak(m_aramaTekrarda);
        try {
            aramaTekrarlandi = m_aramaTekrarla();
        } catch (...) {
            yakala(std::current_exception(), nullptr);
            return;
        }
    }
    // A write that failed must not look saved: unless the search ran again, say so. A file that
    // was not the database any more is always told, with its name.
    if (!neden.isEmpty())
        MesajGoster(neden, mtDikkat);
    else if (!aramaTekrarlandi)
        MesajGoster(yenidenBaglandiMesaji(), mtDikkat);
}

void THataYakalayici::logla(const QString& mesaj, const QString& sinif) const
{
    logYaz(kayitOlustur(mesaj, sinif).logSatiri());
}

THataKaydi THataYakalayici::kayitOlustur(const QString& mesaj, const QString& sinif) const
{
    THataKaydi kayit;
    kayit.zaman = QDateTime::currentDateTime();
    kayit.baslik = m_anaPencereBasligi ? m_anaPencereBasligi() : QString();
    kayit.sinif = sinif;
    kayit.versiyon = programVersiyonu();
    kayit.mesaj = mesaj;
    kayit.aktifPencere = m_aktifPencereAdi ? m_aktifPencereAdi() : QString();
    if (m_properties)
        kayit.sirket = m_properties->Company();
    if (m_kullanici) {
        kayit.cariKodu = m_kullanici->CariKodu;
        kayit.cariIsim = m_kullanici->Cariisim;
    }
    return kayit;
}

void THataYakalayici::logYaz(const QString& satir) const
{
    if (m_logDosyasi.isEmpty())
        return;
    QFile f(m_logDosyasi);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // A log that cannot be written must not turn one error into a crash.
        qWarning() << "error log cannot be written:" << m_logDosyasi << f.errorString();
        return;
    }
    QString tekSatir = satir;
    tekSatir.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    f.write(tekSatir.toUtf8() + '\n');
}

} // namespace kv
