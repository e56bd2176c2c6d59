/*
 * Modal detail window for one order: header fields, the line grid, totals, the finance box and a
 * reply box with the actions. Data is read in the first showEvent rather than in the constructor,
 * through a TSiparisDetay that is bound to the order number. The fields are created by object name
 * and later filled through findChild with the same names. Each action that changes the order goes
 * through m_detay; a false result means the order changed in the meantime and triggers a notice,
 * while a successful order-level action accepts the dialog.
 */
#include "orders/ui/frmSiparisDetay.h"

#include "core/Bayrak.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/TurkceSayi.h"
#include "orders/ui/SiparisFisi.h"
#include "widgets/Kabuk.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/SaltOkunurAlan.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// Maximum length, in characters, of the reply text; the textChanged handler enforces it.
constexpr int kCevapUzunlugu = 280;

QList<TListeKolonu> satirKolonlari()
{
    using B = TBicim;
    // Net price shows 3 decimals, while the other money columns show 2.
    return {{QStringLiteral("stok_kodu"), QObject::tr("Stok Kodu"), B::Metin, 0, 110, true},
            {QStringLiteral("stok_adi"), QObject::tr("Ürün Adı"), B::Metin, 0, 240, true},
            {QStringLiteral("sp_not"), QObject::tr("Not"), B::Metin, 0, 100, true},
            {QStringLiteral("marka"), QObject::tr("Marka"), B::Metin, 0, 80, true},
            {QStringLiteral("brutfiyat"), QObject::tr("Brüt Fiyatı"), B::Ondalik, 2, 80, true},
            {QStringLiteral("miktar"), QObject::tr("Miktar"), B::Tamsayi, 0, 60, true},
            {QStringLiteral("genel_isk1"), QObject::tr("Genel 1 %"), B::Ondalik, 2, 60, true},
            {QStringLiteral("genel_isk2"), QObject::tr("Genel 2 %"), B::Ondalik, 2, 60, true},
            {QStringLiteral("genel_isk3"), QObject::tr("Genel 3 %"), B::Ondalik, 2, 60, true},
            {QStringLiteral("isk1"), QObject::tr("İsk1 %"), B::Ondalik, 2, 55, true},
            {QStringLiteral("isk2"), QObject::tr("İsk2 %"), B::Ondalik, 2, 55, true},
            {QStringLiteral("isk3"), QObject::tr("İsk3 %"), B::Ondalik, 2, 55, true},
            {QStringLiteral("isk4"), QObject::tr("İsk4 %"), B::Ondalik, 2, 55, true},
            {QStringLiteral("netfiyat"), QObject::tr("Net Fiyat"), B::Ondalik, 3, 80, true},
            {QStringLiteral("nettoplam"), QObject::tr("Net Toplam"), B::Ondalik, 2, 90, true},
            {QStringLiteral("stok_bakiye"), QObject::tr("Stok Bakiye"), B::Tamsayi, 0, 70, true}};
}

// Lines with a fourth discount stand out in light red.
class TIsk4Boyayici : public QStyledItemDelegate
{
public:
    TIsk4Boyayici(TListeModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (m_model->deger(i.row(), QStringLiteral("isk4")).toDouble() > 0)
            o->backgroundBrush = QColor(255, 138, 138);
    }

private:
    TListeModel* m_model;
};

// Every read-only field gets an object name, so baslikGoster and showEvent can find it again.
QLineEdit* alan(QWidget* ust, const char* ad) { return saltOkunurAlan(ust, ad, QString()); }

} // namespace

TFrmSiparisDetay::TFrmSiparisDetay(IKabuk& kabuk, int siparisNo, QWidget* parent)
    : QDialog(parent), m_kabuk(kabuk), m_detay(kabuk.db(), siparisNo)
{
    setObjectName(QStringLiteral("TFrmSiparisDetay"));
    setWindowTitle(tr("Sipariş Detay"));
    auto* ana = new QVBoxLayout(this);

    auto* bilgi = new QGroupBox(tr("Sipariş Bilgileri"), this);
    bilgi->setObjectName(QStringLiteral("pnlSiparisBilgileri"));
    auto* bg = new QGridLayout(bilgi);
    const struct
    {
        const char* ad;
        const char* etiket;
    } alanlar[] = {{"edtSiparisNo", QT_TR_NOOP("Sipariş No")}, {"edtCariKodu", QT_TR_NOOP("Cari Kodu")},
                   {"edtCariIsim", QT_TR_NOOP("Cari İsim")}, {"edtTarih", QT_TR_NOOP("Tarih")},
                   {"edtPlasiyermi", QT_TR_NOOP("Plasiyer mi")}, {"edtPlasiyerKodu", QT_TR_NOOP("Plasiyer Kodu")},
                   {"edtNot", QT_TR_NOOP("Not")}, {"edtSevkTipi", QT_TR_NOOP("Sevk Tipi")},
                   {"edtSevkFirma", QT_TR_NOOP("Sevk Firma")}, {"edtAlinanOdeme", QT_TR_NOOP("Alınan Ödeme")},
                   {"edtBakiyeTakip", QT_TR_NOOP("Bakiye Takip")}};
    int i = 0;
    for (const auto& a : alanlar) {
        // Three label/field pairs per grid row. For example, i = 4 goes to row 1, with the label
        // in column 2 and the field in column 3; the 11 entries fill 4 rows.
        bg->addWidget(new QLabel(tr(a.etiket), bilgi), i / 3, (i % 3) * 2);
        bg->addWidget(alan(bilgi, a.ad), i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    ana->addWidget(bilgi);

    m_satirlar = new TListeSayfasi(QStringLiteral("grdSiparisDetay"), satirKolonlari(), this);
    m_satirlar->grid()->setItemDelegate(new TIsk4Boyayici(m_satirlar->model(), m_satirlar));
    m_satirlar->setYerlesim(&kabuk.yerlesim());
    auto* satirSil = m_satirlar->menu()->addAction(tr("Satir Sil"));
    satirSil->setObjectName(QStringLiteral("actSatirSil"));
    satirSil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With WidgetShortcut, Ctrl+Del works only while the grid has focus, so it cannot delete a
    // line while the reply box is being edited.
    satirSil->setShortcutContext(Qt::WidgetShortcut);
    m_satirlar->grid()->addAction(satirSil);
    connect(satirSil, &QAction::triggered, this, &TFrmSiparisDetay::SatirSil);
    ana->addWidget(m_satirlar, 1);

    auto* alt = new QHBoxLayout;
    auto* toplamlar = new QGroupBox(tr("Alt Toplamlar"), this);
    toplamlar->setObjectName(QStringLiteral("pnlAltToplamlar"));
    auto* tf = new QFormLayout(toplamlar);
    tf->addRow(tr("Brüt Tutar"), alan(toplamlar, "numBrutTutar"));
    tf->addRow(tr("İskonto"), alan(toplamlar, "numIskonto"));
    tf->addRow(tr("Ara Toplam"), alan(toplamlar, "numAraToplam"));
    tf->addRow(tr("KDV"), alan(toplamlar, "numKdv"));
    tf->addRow(tr("Genel Toplam"), alan(toplamlar, "numGenelToplam"));
    alt->addWidget(toplamlar);

    auto* finans = new QGroupBox(tr("Finans"), this);
    finans->setObjectName(QStringLiteral("pnlFinans"));
    auto* ff = new QFormLayout(finans);
    ff->addRow(tr("Borç"), alan(finans, "numBorc"));
    ff->addRow(tr("Alacak"), alan(finans, "numAlacak"));
    ff->addRow(tr("Bakiye"), alan(finans, "numBakiye"));
    m_puan = alan(finans, "edtPuan");
    ff->addRow(tr("PUAN"), m_puan);
    m_btnYaslandirma = new QPushButton(tr("Yaşlandırma"), finans);
    m_btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    m_btnYaslandirma->setToolTip(tr("Borç Yaşlandırma Listesi"));
    connect(m_btnYaslandirma, &QPushButton::clicked, this, &TFrmSiparisDetay::Yaslandirma);
    ff->addRow(m_btnYaslandirma);
    alt->addWidget(finans);

    auto* cevapKutusu = new QGroupBox(tr("Cevap"), this);
    auto* cv = new QVBoxLayout(cevapKutusu);
    m_cevap = new QPlainTextEdit(cevapKutusu);
    m_cevap->setObjectName(QStringLiteral("mmCevap"));
    m_cevap->setTabChangesFocus(true);
    // Cutting the text fires textChanged again, but the shortened text is within the limit, so the
    // handler does not loop. A 300-character paste keeps 280.
    connect(m_cevap, &QPlainTextEdit::textChanged, this, [this] {
        const QString s = m_cevap->toPlainText();
        if (s.size() > kCevapUzunlugu) {
            m_cevap->setPlainText(s.left(kCevapUzunlugu));
            m_cevap->moveCursor(QTextCursor::End);
        }
    });
    cv->addWidget(m_cevap);
    auto* butonlar = new QHBoxLayout;
    const auto buton = [&](const char* ad, const QString& yazi, void (TFrmSiparisDetay::*is)()) {
        auto* b = new QPushButton(yazi, cevapKutusu);
        b->setObjectName(QLatin1String(ad));
        // Turning autoDefault off stops Enter in the dialog from pressing one of these buttons,
        // such as Siparişi Sil.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, is);
        butonlar->addWidget(b);
        return b;
    };
    buton("btnSiparisSil", tr("Siparişi Sil"), &TFrmSiparisDetay::SiparisiSil);
    m_btnMuhasebeOnay = buton("btnMuhasebeOnay", tr("Muhasebe Onay"), &TFrmSiparisDetay::MuhasebeOnay);
    buton("btnYazdir", tr("Yazdır"), &TFrmSiparisDetay::Yazdir);
    buton("btnSiparisKapat", tr("Siparişi Kapat"), &TFrmSiparisDetay::SiparisiKapat);
    cv->addLayout(butonlar);
    alt->addWidget(cevapKutusu, 1);
    ana->addLayout(alt);
    m_cevap->clear();
}

void TFrmSiparisDetay::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The flag makes the data load only on the first show, not each time the dialog is shown
    // again.
    if (m_acildi)
        return;
    m_acildi = true;
    m_btnMuhasebeOnay->setVisible(m_kabuk.oturum().ayar().MuhasebeOnay);
    // The header and lines must be opened before baslikGoster, satirlariGoster and bakiye read
    // them.
    m_detay.baslikAc();
    m_detay.satirlariAc();
    baslikGoster();
    satirlariGoster();
    const TSiparisDetay::TBakiye b = m_detay.bakiye();
    m_borc = b.borc;
    m_alacak = b.alacak;
    findChild<QLineEdit*>(QStringLiteral("numBorc"))->setText(sayiMetni(b.borc, 2));
    findChild<QLineEdit*>(QStringLiteral("numAlacak"))->setText(sayiMetni(b.alacak, 2));
    findChild<QLineEdit*>(QStringLiteral("numBakiye"))->setText(sayiMetni(b.bakiye, 2));
    // Without the account feature the ageing report cannot be shown: only "no debt" can be said.
    m_btnYaslandirma->setEnabled(m_borc - m_alacak <= 0 || m_kabuk.oturum().servisler().hesap);
    puanHesapla();
    m_satirlar->grid()->setFocus();
}

void TFrmSiparisDetay::baslikGoster()
{
    const TSonuc& b = m_detay.baslik();
    const auto yaz = [this](const char* ad, const QString& v) { findChild<QLineEdit*>(QLatin1String(ad))->setText(v); };
    // With an empty header every field stays blank.
    if (b.isEmpty())
        return;
    yaz("edtSiparisNo", b.text(QStringLiteral("siparis_no")));
    yaz("edtCariKodu", b.text(QStringLiteral("cari_kodu")));
    yaz("edtCariIsim", b.text(QStringLiteral("cari_isim")));
    yaz("edtTarih", TListeModel::bicimle(b.value(0, QStringLiteral("tarih")), TBicim::TarihSaat, 0));
    yaz("edtPlasiyermi", b.text(QStringLiteral("plasiyermi")));
    yaz("edtPlasiyerKodu", b.text(QStringLiteral("plasiyer_kodu")));
    yaz("edtNot", b.text(QStringLiteral("siparis_not")));
    const QString sevk = b.text(QStringLiteral("SEVKTIPI"));
    yaz("edtSevkTipi", sevk == QLatin1String("N")   ? tr("NORMAL SEVKİYAT")
                       : sevk == QLatin1String("A") ? tr("ACİL SEVKİYAT")
                                                    : sevk);
    yaz("edtSevkFirma", b.text(QStringLiteral("SEVKFIRMA")));
    yaz("edtAlinanOdeme", b.text(QStringLiteral("ALINAN_ODEME")));
    yaz("edtBakiyeTakip", b.text(QStringLiteral("BAKIYE_TAKIP")));
    yaz("numBrutTutar", sayiMetni(b.real(QStringLiteral("brut_toplam")), 2));
    yaz("numIskonto", sayiMetni(b.real(QStringLiteral("iskonto")), 2));
    yaz("numAraToplam", sayiMetni(b.real(QStringLiteral("aratoplam")), 2));
    yaz("numKdv", sayiMetni(b.real(QStringLiteral("kdv")), 2));
    yaz("numGenelToplam", sayiMetni(b.real(QStringLiteral("genel_toplam")), 2));
}

void TFrmSiparisDetay::satirlariGoster() { m_satirlar->yukle(m_detay.satirlar()); }

// The field's current text is passed in, so the very first call receives the empty starting text.
void TFrmSiparisDetay::puanHesapla() { m_puan->setText(m_detay.puan(m_puan->text())); }

void TFrmSiparisDetay::degistiBildir()
{
    MesajGoster(tr("Sipariş bu arada değişmiş (kilitlenmiş ya da işlenmiş). İşlem yapılmadı."), mtDikkat);
}

void TFrmSiparisDetay::SatirSil()
{
    const int satir = m_satirlar->cariSatir();
    if (satir >= 0 && OnayAl(tr("Satır silinecek eminmisiniz..."))) {
        // inckeyno is read by field name although it is not one of the shown columns.
        const qint64 key = m_satirlar->model()->deger(satir, QStringLiteral("inckeyno")).toLongLong();
        if (!m_detay.satirSil(key))
            degistiBildir();
        // Lines and header are reloaded whatever the result, because deleting a line changes the
        // totals.
        satirlariGoster();
        baslikGoster();
    }
    // The points are recalculated even when the deletion was declined.
    puanHesapla();
}

void TFrmSiparisDetay::Yaslandirma()
{
    // Example: debit 1200 and credit 1500 give -300, so only the "no debt" message appears.
    const double borc = m_borc - m_alacak;
    if (borc <= 0) {
        MesajGoster(tr("Borcunuz bulunmamaktadır.."), mtOlumlu);
        return;
    }
    if (IHesapServisi* h = m_kabuk.oturum().servisler().hesap)
        h->yaslandirmaRaporuGoster(m_detay.baslik().text(QStringLiteral("kayit_carikodu")));
}

void TFrmSiparisDetay::MuhasebeOnay()
{
    // Returns silently when the header is empty or muhasebe_onay is not "no", for example when the
    // order is already approved.
    if (m_detay.baslik().isEmpty() || !harfHayir(m_detay.baslik().value(0, QStringLiteral("muhasebe_onay"))))
        return;
    // When the setting is on, the ageing report (or the no-debt message) comes before the
    // confirmation.
    if (m_kabuk.oturum().ayar().Yaslandirma)
        Yaslandirma();
    if (!OnayAl(tr("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    if (!m_detay.muhasebeOnay(m_kabuk.oturum().user().KullaniciKodu)) {
        degistiBildir();
        return;
    }
    accept();
}

void TFrmSiparisDetay::SiparisiKapat()
{
    // Closing asks no confirmation and sends the reply text, which is at most 280 characters.
    if (!m_detay.kapat(m_cevap->toPlainText(), m_kabuk.oturum().user().KullaniciKodu)) {
        degistiBildir();
        return;
    }
    accept();
}

void TFrmSiparisDetay::SiparisiSil()
{
    if (!OnayAl(tr("Sipariş Silinecek Eminmisiniz")))
        return;
    if (!m_detay.sil()) {
        degistiBildir();
        return;
    }
    accept();
}

void TFrmSiparisDetay::Yazdir()
{
    QPrinter yazici(QPrinter::HighResolution);
    QPrintDialog d(&yazici, this);
    d.setObjectName(QStringLiteral("dlgYazdir"));
    if (d.exec() != QDialog::Accepted)
        return;
    // The print uses the loaded header and lines and the time of printing; cancelling the print
    // dialog prints nothing.
    SiparisFisiBas(yazici, m_detay.baslik(), m_detay.satirlar(), QDateTime::currentDateTime());
}

} // namespace kv
