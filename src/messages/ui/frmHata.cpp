/*
 * Shows one error record in read-only fields and lets the user mail the report, save it as an HTML
 * file, continue, or quit. Each button records a result in m_sonuc before closing, and sonuc()
 * reads it after exec returns; closing by the title bar keeps the initial Devam.
 * THataPenceresi::goster builds the window per error, gives it a mail sender that uses the
 * installation's settings, runs it modally and returns the recorded result. The mail sender and
 * file chooser are replaceable functions, so the buttons can be driven without a real mail server
 * or file dialog.
 */
#include "messages/ui/frmHata.h"

#include "widgets/DosyaDialogu.h"
#include "core/Kurulum.h"
#include "core/Notices.h"
#include "core/KervanError.h"
#include "messages/MailSend.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>
#include <QtDebug>

namespace kv {

namespace {
// A read-only line edit with the given object name, used for each field of the form.
QLineEdit* alan(QWidget* ebeveyn, const char* ad, const QString& deger)
{
    auto* e = new QLineEdit(deger, ebeveyn);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    return e;
}

// autoDefault is off so that only "Devam", set as default below, answers Enter.
QPushButton* dugme(QWidget* ebeveyn, const char* ad, const QString& baslik)
{
    auto* b = new QPushButton(baslik, ebeveyn);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    return b;
}
} // namespace

TfrmHata::TfrmHata(const THataKaydi& kayit, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kayit(kayit)
{
    setObjectName(QStringLiteral("frmHata"));
    setWindowTitle(tr("Hata"));
    setModal(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Oluşum Zamanı"), alan(this, "edtZAMAN", kayit.zamanMetni()));
    form->addRow(tr("Başlık"), alan(this, "edtBASLIK", kayit.baslik));
    form->addRow(tr("Sınıf Adı"), alan(this, "edtSINIF", kayit.sinif));
    form->addRow(tr("Hatayı Gönderen"), alan(this, "edtGONDEREN", kayit.gonderen));
    form->addRow(tr("Program Versiyonu"), alan(this, "edtVersiyon", kayit.versiyon));
    auto* mem = new QPlainTextEdit(this);
    mem->setObjectName(QStringLiteral("memHATA"));
    mem->setReadOnly(true);
    // Windows line ends become plain newlines so the text edit shows no extra line breaks.
    mem->setPlainText(QString(kayit.aciklama()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    form->addRow(tr("Hata açıklaması"), mem);

    auto* btnPOSTA = dugme(this, "btnPOSTA", tr("Hata Gönder"));
    auto* btnKAYDET = dugme(this, "btnKAYDET", tr("Kaydet"));
    auto* btnDEVAM = dugme(this, "btnDEVAM", tr("Devam"));
    auto* btnExit = dugme(this, "btnExit", tr("Çıkış"));
    connect(btnPOSTA, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    connect(btnKAYDET, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    connect(btnDEVAM, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmHata::btnExitClick);
    btnDEVAM->setDefault(true);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(btnPOSTA);
    dugmeler->addWidget(btnKAYDET);
    dugmeler->addStretch();
    dugmeler->addWidget(btnDEVAM);
    dugmeler->addWidget(btnExit);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
    resize(560, 420);
}

void TfrmHata::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
}

QString TfrmHata::htmlUzantili(const QString& yol)
{
    // An existing extension is kept: "rapor.txt" stays as it is, "rapor" becomes "rapor.html", and
    // "rapor.", whose suffix is empty, becomes "rapor.html" rather than "rapor..html".
    if (!QFileInfo(yol).suffix().isEmpty())
        return yol;
    return yol.endsWith(QLatin1Char('.')) ? yol + QStringLiteral("html") : yol + QStringLiteral(".html");
}

void TfrmHata::btnPOSTAClick()
{
    // Without a mail sender this counts as a failed send.
    const bool gonderildi = m_mailGonderici && m_mailGonderici(HataRaporuSatirlari(m_kayit));
    if (gonderildi) {
        MesajGoster(tr("Hata başarıyla gönderildi"), mtOlumlu);
        m_sonuc = THataPencereSonucu::Devam;
        accept();
    } else {
        // The window stays so that the report can still be saved.
        MesajGoster(tr("Hata gönderilemedi"), mtDikkat);
    }
}

QString TfrmHata::dosyaSor(const QString& onerilenAd)
{
    // An injected chooser takes over from the file dialog.
    if (m_dosyaSecici)
        return m_dosyaSecici(onerilenAd);
    return kaydedilecekDosya(this, QStringLiteral("HataRaporu"), tr("Kaydet"), onerilenAd, QStringLiteral("*.html"),
                             QStringLiteral("html"));
}

void TfrmHata::btnKAYDETClick()
{
    // An empty path means the user cancelled, and the window stays open.
    const QString secilen = dosyaSor(QStringLiteral("Hata"));
    if (secilen.isEmpty())
        return;
    const QString yol = htmlUzantili(secilen);
    // The report declares no character set; it is written in the Turkish Windows code page,
    // which is what a browser on such a workstation assumes for it.
    QSaveFile f(yol);
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
    // write leaves any earlier file in place; on failure the error is thrown before a result is
    // recorded or the window closes.
    if (!f.open(QIODevice::WriteOnly) || f.write(Cp1254Kodla(HataRaporu(m_kayit))) < 0 || !f.commit())
        throw TKervanHata(tr("Hata raporu kaydedilemedi: %1 (%2)").arg(yol, f.errorString()), "EFCreateError");
    m_sonuc = THataPencereSonucu::Devam;
    accept();
}

void TfrmHata::btnDEVAMClick()
{
    m_sonuc = THataPencereSonucu::Devam;
    accept();
}

void TfrmHata::btnExitClick()
{
    m_sonuc = THataPencereSonucu::Cikis;
    // Quitting is the only path that records Cikis; it also rejects rather than accepts.
    reject();
}

THataPencereSonucu THataPenceresi::goster(const THataKaydi& kayit)
{
    TfrmHata frm(kayit);
    const TKurulum* kurulum = m_kurulum;
    // The lambda outlives this statement inside the window, so it captures the installation
    // pointer and a copy of the company name instead of the record.
    frm.setMailGonderici([kurulum, sirket = kayit.sirket](const QStringList& rapor) {
        return raporuPostala(kurulum, sirket, rapor);
    });
    frm.exec();
    return frm.sonuc();
}

bool THataPenceresi::raporuPostala(const TKurulum* kurulum, const QString& sirket, const QStringList& rapor)
{
    // With no installation there are no mail settings, so the report is not sent.
    if (!kurulum)
        return false;
    try {
        const TMailAyari a = TMailAyari::kurulumdan(*kurulum);
        // The company name plus " - Kervan" is passed alongside the server, password and account.
        TMailSend mail(a.sunucu, sirket + QStringLiteral(" - Kervan"), a.sifre, a.hesap);
        mail.setPort(a.port);
        mail.setCaDosyasi(a.caDosyasi);
        if (mail.SendMesaj(a.alici, QStringLiteral("Hata Kaydı"), rapor))
            return true;
        qWarning() << "error report not mailed:" << mail.sonHata();
    } catch (const std::exception& e) {
        qWarning() << "error report not mailed:" << e.what();
    }
    return false;
}

} // namespace kv
