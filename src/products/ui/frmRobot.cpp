/*
 * Edits one correct-word row at a time through a TKayitKumesi record set over inckeyno, d_kelime
 * and y_kelime, with a list of all rows below. The correct word is applied to the record only when
 * its field loses focus or Enter is pressed; that loads the matching row or starts an insert. The
 * wrong words are written into the record at each keystroke. Choosing a list row reopens the
 * record by its inckeyno. After a save or delete, the list is reread.
 */
#include "products/ui/frmRobot.h"

#include "core/TurkceSayi.h"
#include "products/KayitKumesi.h"
#include "products/ListeSql.h"
#include "widgets/ListeSayfasi.h"

#include <QFormLayout>
#include <QLineEdit>

namespace kv {

namespace {
// Upper case the Turkish way as the user types, the cursor staying where it was.
void buyukHarf(QLineEdit* e, const QString& metin)
{
    const QString b = turkceYerel().toUpper(metin);
    if (b == metin)
        return;
    const int imlec = e->cursorPosition();
    e->setText(b);
    // setText moved the cursor to the end, so the old position is put back, clamped to the length
    // of the new text.
    e->setCursorPosition(qMin(imlec, int(b.size())));
}
} // namespace

TfrmRobot::TfrmRobot(TSirketBaglanti& db, QWidget* parent) : TBaseForm(parent), m_db(db)
{
    setObjectName(QStringLiteral("TfrmRobot"));
    setWindowTitle(tr("Robot Kelime Kayıtları"));
    m_kayit = new TKayitKumesi(db,
                               {QStringLiteral("inckeyno"),
                                {QStringLiteral("d_kelime"), QStringLiteral("y_kelime")},
                                ListeSql::robotEkle(),
                                ListeSql::robotGuncelle(),
                                ListeSql::robotSil()},
                               this);

    auto* alanlar = new QFormLayout;
    m_edtDogru = new QLineEdit(this);
    m_edtDogru->setObjectName(QStringLiteral("edtDogru"));
    m_edtYanlis = new QLineEdit(this);
    m_edtYanlis->setObjectName(QStringLiteral("edtYanlis"));
    alanlar->addRow(tr("Doğru Kelime"), m_edtDogru);
    alanlar->addRow(tr("Yanlış Kelimeler"), m_edtYanlis);
    icerik()->addLayout(alanlar);
    m_liste = new TListeSayfasi(QStringLiteral("grdRobot"),
                                {{QStringLiteral("inckeyno"), tr("Sıra No"), TBicim::Tamsayi, 0, 70, true},
                                 {QStringLiteral("d_kelime"), tr("Doğru Kelime"), TBicim::Metin, 0, 220, true},
                                 {QStringLiteral("y_kelime"), tr("Yanlış Kelimeler"), TBicim::Metin, 0, 480, true}},
                                this);
    icerik()->addWidget(m_liste, 1);

    // textEdited fires only for user edits and not for buyukHarf's own setText, so the
    // upper-casing does not re-enter itself.
    connect(m_edtDogru, &QLineEdit::textEdited, this, [this](const QString& t) { buyukHarf(m_edtDogru, t); });
    connect(m_edtDogru, &QLineEdit::editingFinished, this, &TfrmRobot::edtDogruExit);
    connect(m_edtYanlis, &QLineEdit::textEdited, this, [this](const QString& t) {
        buyukHarf(m_edtYanlis, t);
        m_kayit->setDeger(QStringLiteral("y_kelime"), m_edtYanlis->text());
    });
    connect(m_liste, &TListeSayfasi::satirSecildi, this, &TfrmRobot::qryRobotDblClick);

    setKayit(m_kayit);
    listeyiOku();
    // The form opens ready for a new entry: the record set is opened with an empty correct word
    // and then put into insert state.
    m_kayit->ac(ListeSql::robotKelimeBenzer(), {{QStringLiteral("d_kelime"), QStringLiteral("")}});
    m_kayit->ekle();
}

void TfrmRobot::showEvent(QShowEvent* olay)
{
    TBaseForm::showEvent(olay);
    m_edtDogru->setFocus();
}

void TfrmRobot::listeyiOku() { m_liste->yukle(m_db.sorgu(ListeSql::robotListe())); }

void TfrmRobot::kayitGoster() { m_edtYanlis->setText(m_kayit->metin(QStringLiteral("y_kelime"))); }

void TfrmRobot::edtDogruExit()
{
    const QString dogru = m_edtDogru->text();
    // An empty word leaves the record as it is.
    if (dogru.isEmpty())
        return;
    const TParams p{{QStringLiteral("d_kelime"), dogru}};
    if (!m_db.sorgu(ListeSql::robotKelime(), p).isEmpty()) {
        m_kayit->ac(ListeSql::robotKelime(), p);
    } else {
        // A new entry that is already under way keeps its typed wrong words; only its correct word
        // is replaced.
        if (m_kayit->durum() != TKayitKumesi::Ekleme) {
            m_kayit->ac(ListeSql::robotKelime(), p);
            m_kayit->ekle();
        }
        m_kayit->setDeger(QStringLiteral("d_kelime"), dogru);
    }
    kayitGoster();
}

void TfrmRobot::qryRobotDblClick()
{
    const int r = m_liste->cariSatir();
    // With no focused row this is -1 and nothing happens.
    if (r < 0)
        return;
    m_kayit->ac(ListeSql::robotKayit(), {{QStringLiteral("inckeyno"), m_liste->model()->deger(r, QStringLiteral("inckeyno")).toInt()}});
    // The correct word is overwritten only if the key found a row; the wrong words are shown
    // either way.
    if (m_kayit->kayitVar())
        m_edtDogru->setText(m_kayit->metin(QStringLiteral("d_kelime")));
    kayitGoster();
}

void TfrmRobot::eklendi()
{
    m_edtDogru->clear();
    m_edtYanlis->clear();
    m_edtDogru->setFocus();
}

void TfrmRobot::sonrasi()
{
    m_edtDogru->setFocus();
    m_edtDogru->clear();
    listeyiOku();
    // After a save or delete, the record is reopened by key 0 instead of staying on the row just
    // written, and the wrong-words field shows what that query gives.
    m_kayit->ac(ListeSql::robotKayit(), {{QStringLiteral("inckeyno"), 0}});
    kayitGoster();
}

void TfrmRobot::kaydedildi() { sonrasi(); }
void TfrmRobot::silindi() { sonrasi(); }

void TfrmRobot::vazgecildi()
{
    m_edtDogru->setFocus();
    // Cancel puts both fields back to the record's current values.
    m_edtDogru->setText(m_kayit->metin(QStringLiteral("d_kelime")));
    kayitGoster();
}

} // namespace kv
