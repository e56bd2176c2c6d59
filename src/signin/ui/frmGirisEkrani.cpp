/*
 * Builds and drives the login dialog on top of a TGirisEkrani, which does the checking and the
 * remembering. The constructor fills the boxes from the remembered values, and resimYukle may swap
 * the built-in picture for a downloaded one. Every way of closing ends in done(): the Giriş
 * button, Vazgeç, Esc and the close box. done() asks kapanisKontrol whether to stay open, close,
 * or end the program. kapanis() writes the remembered values back at most once, guarded by
 * m_kapandi, and the dialog's result follows GirisYapildi rather than the button pressed.
 */
#include "signin/ui/frmGirisEkrani.h"

#include "core/Notices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kv {

TfrmGirisEkrani::TfrmGirisEkrani(TGirisEkrani& giris, QWidget* parent) : QDialog(parent), m_giris(giris)
{
    setObjectName(QStringLiteral("TfrmGirisEkrani"));
    setWindowTitle(tr("Giriş"));

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setAlignment(Qt::AlignCenter);
    lblVersiyon = new QLabel(tr("Versiyon: ") + QStringLiteral(KERVAN_VERSION_STRING), this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));

    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    chkLocal = new QCheckBox(tr("Local"), this);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));
    chkSifre = new QCheckBox(tr("Şifremi Hatırla"), this);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));
    btnEvet = new QPushButton(tr("Giriş"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnHayir = new QPushButton(tr("Vazgeç"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    // Enter moves between the boxes and presses the button that has the focus (keyPressEvent);
    // no button is the dialog's default.
    btnEvet->setAutoDefault(false);
    btnHayir->setAutoDefault(false);
    LinkLabel = new QLabel(QStringLiteral("<a href=\"yardim\">") + tr("Yardım") + QStringLiteral("</a>"), this);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    // Connected to girisTikla rather than accept, so done() can tell this button apart from other
    // ways of accepting.
    connect(btnEvet, &QPushButton::clicked, this, &TfrmGirisEkrani::girisTikla);
    // Vazgeç reaches done() with Rejected, so it goes through the same closing check as a login.
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(LinkLabel, &QLabel::linkActivated, this, &TfrmGirisEkrani::yardimTikla);

    auto* form = new QFormLayout;
    form->addRow(tr("Kullanıcı Kodu"), edtKullaniciKodu);
    form->addRow(tr("Kullanıcı Şifresi"), edtKullaniciSifre);
    auto* kutular = new QHBoxLayout;
    kutular->addWidget(chkLocal);
    kutular->addWidget(chkSifre);
    kutular->addStretch(1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(LinkLabel);
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ImageLogo);
    ana->addWidget(lblVersiyon);
    ana->addLayout(form);
    ana->addLayout(kutular);
    ana->addLayout(dugmeler);

    // The "Local" box only means something on a representative workstation.
    chkLocal->setVisible(m_giris.kurulum().girisSekli == gsPlasiyer);
    // The built-in picture stays until resimYukle is called with a non-empty web address.
    ImageLogo->setPixmap(yerlesikResim());

    // Remembered values are loaded before the chkSifre handler below is connected, so ticking the
    // box from memory does not run the remember check.
    const TGirisEkrani::THatirlanan h = m_giris.hatirlananlar();
    edtKullaniciKodu->setText(h.kod);
    chkLocal->setChecked(h.local);
    chkSifre->setChecked(h.sifreHatirla);
    if (h.sifreHatirla)
        edtKullaniciSifre->setText(h.sifre);
    // Said when ticked, not found out at the next login.
    connect(chkSifre, &QCheckBox::toggled, this, [this](bool isaretli) {
        if (!isaretli)
            return;
        const QString engel = m_giris.sifreHatirlamaEngeli();
        if (engel.isEmpty())
            return;
        // Unticking here emits toggled(false), which the first test returns from at once, so the
        // handler does not run twice.
        chkSifre->setChecked(false);
        MesajGoster(engel, mtDikkat);
    });
}

QPixmap TfrmGirisEkrani::yerlesikResim()
{
    // Drawn in code on a 360×120 pixmap, so a picture exists without any file or network.
    QPixmap p(360, 120);
    QPainter boya(&p);
    QLinearGradient g(0, 0, 360, 120);
    g.setColorAt(0, QColor(69, 14, 27));
    g.setColorAt(1, QColor(185, 38, 71));
    boya.fillRect(p.rect(), g);
    boya.setPen(Qt::white);
    QFont f = boya.font();
    f.setPointSize(26);
    f.setBold(true);
    boya.setFont(f);
    boya.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Kervan"));
    return p;
}

void TfrmGirisEkrani::resimYukle(const QString& webAdresi, const QString& programKlasoru)
{
    // Reset to the built-in picture first, so every early return below leaves it in place.
    ImageLogo->setPixmap(yerlesikResim());
    if (webAdresi.isEmpty())
        return;
    QString adres = webAdresi + QStringLiteral("/dod/giris.jpg");
    const QString kucuk = adres.toLower();
    if (!kucuk.startsWith(QLatin1String("http://")) && !kucuk.startsWith(QLatin1String("https://")))
        adres.prepend(QStringLiteral("http://"));
    const QUrl url(adres);
    // Only web pictures: anything but http/https (a file, another scheme) is never fetched.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;

    QNetworkAccessManager nam;
    QNetworkRequest istek(url);
    // AlwaysNetwork bypasses the cache, so a changed picture shows at the next login. The 5000 ms
    // transfer timeout ends the wait below when no data arrives for five seconds.
    istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    istek.setTransferTimeout(5000);
    QNetworkReply* cevap = nam.get(istek);
    // The local event loop makes the fetch synchronous: the function returns only after the reply
    // finishes, while events keep being processed.
    QEventLoop dongu;
    connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    dongu.exec();
    const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray veri = cevap->readAll();
    // deleteLater only schedules the deletion, so the reply can still be read on the next line.
    cevap->deleteLater();
    // Any network error, or a status other than 200 or 302, keeps the built-in picture.
    if (cevap->error() != QNetworkReply::NoError || (durum != 200 && durum != 302))
        return;
    QPixmap resim;
    // Bytes that do not load as an image are neither shown nor saved.
    if (!resim.loadFromData(veri))
        return;
    const QDir klasor(programKlasoru);
    // The downloaded bytes go to Media/Giris.jpg under the program folder. Failing to make the
    // folder or open the file only skips the save; the picture is still shown.
    if (klasor.mkpath(QStringLiteral("Media"))) {
        QFile dosya(klasor.filePath(QStringLiteral("Media/Giris.jpg")));
        if (dosya.open(QIODevice::WriteOnly))
            dosya.write(veri);
    }
    ImageLogo->setPixmap(resim);
}

void TfrmGirisEkrani::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Set on every showing, before the focus is chosen.
    m_giris.KapanisKontrolu = true;
    // With a remembered user code, the cursor starts in the password box.
    if (edtKullaniciKodu->text().isEmpty())
        edtKullaniciKodu->setFocus();
    else
        edtKullaniciSifre->setFocus();
}

void TfrmGirisEkrani::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A focused button is pressed; in the boxes Enter moves on to the next input.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
            return;
        }
        focusNextChild();
        return;
    }
    // Every other key keeps the dialog's usual handling; Esc becomes reject() and so reaches
    // done().
    QDialog::keyPressEvent(e);
}

void TfrmGirisEkrani::girisTikla()
{
    // accept() calls done() synchronously, so the flag is true only during that call.
    m_girisIle = true;
    accept();
    m_girisIle = false;
}

void TfrmGirisEkrani::done(int r)
{
    // Once kapanis() has run the dialog is closing, so any further done() call does nothing.
    if (m_kapandi)
        return;
    // The first argument is true only when the Giriş button led here. Vazgeç, Esc and the close
    // box pass false together with the typed values.
    const TGirisEkrani::TKarar karar = m_giris.kapanisKontrol(
        m_girisIle && r == QDialog::Accepted, edtKullaniciKodu->text(), edtKullaniciSifre->text(),
        chkLocal->isChecked());
    // kkKal keeps the dialog open with its boxes as they are. kkBitir marks that the program must
    // end, read through programBitmeli(). Any other decision simply closes.
    if (karar == TGirisEkrani::kkKal)
        return;
    if (karar == TGirisEkrani::kkBitir)
        m_bitir = true;
    kapanis();
    // The result comes from GirisYapildi, not from r.
    QDialog::done(m_giris.GirisYapildi ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmGirisEkrani::closeEvent(QCloseEvent* e)
{
    // The close box goes through the same check as "Vazgeç".
    e->ignore();
    // Since the event is ignored, the window stays open unless done() decides to close, so a kkKal
    // decision holds for the close box too.
    reject();
}

void TfrmGirisEkrani::kapanis()
{
    m_kapandi = true;
    // Hands over the remember choices and the typed password; whether the password is stored is
    // left to hatirlananlariYaz.
    m_giris.hatirlananlariYaz(chkLocal->isChecked(), chkSifre->isChecked(), edtKullaniciSifre->text());
}

void TfrmGirisEkrani::yardimTikla()
{
    // yardimProgrami is set by the owner after construction; an empty or missing path gives a
    // notice instead.
    if (yardimProgrami.isEmpty() || !QFileInfo::exists(yardimProgrami)) {
        MesajGoster(tr("Yardım programı bulunamadı."), mtDikkat);
        return;
    }
    // Started detached with no arguments; the dialog neither waits for it nor checks that it
    // started.
    QProcess::startDetached(yardimProgrami, {});
}

} // namespace kv
