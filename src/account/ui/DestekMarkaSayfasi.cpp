/*
 * Lets the sales-support desk see the brand sales of a chosen representative over a month range.
 * It uses the shared analysis tab with months and puts a representative combo at the front of the
 * top row. The list of representatives is read again on every showing; "Getir" reads markaSatis
 * for the chosen code and the selected months.
 */
#include "account/ui/DestekMarkaSayfasi.h"

#include "account/ui/AnalizSekmesi.h"
#include "core/Notices.h"
#include "widgets/ListeSayfasi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TDestekMarkaSayfasi::TDestekMarkaSayfasi(TSirketBaglanti& db, QWidget* parent) : QWidget(parent), m_analiz(db)
{
    setObjectName(QStringLiteral("DestekMarkaSayfasi"));
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_marka = markaListesi(QStringLiteral("grdDestekMarkaAnaliz"), this);
    const TAnalizSekmesi s = analizSekmesi(QStringLiteral("DestekMarka"), m_marka, QStringLiteral("marka"),
                                           QStringLiteral("satis_tutari"), this);
    m_bas = s.bas;
    m_bit = s.bit;
    m_plasiyer = new QComboBox(s.sayfa);
    m_plasiyer->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    m_plasiyer->setMinimumContentsLength(8);
    auto* etiket = new QLabel(tr("Plasiyer Kodu"), s.sayfa);
    etiket->setBuddy(m_plasiyer);
    // Indexes 0 and 1 put the label and the combo before the month controls and "Getir".
    s.ust->insertWidget(0, etiket);
    s.ust->insertWidget(1, m_plasiyer);
    kok->addWidget(s.sayfa);
    connect(s.getir, &QPushButton::clicked, this, &TDestekMarkaSayfasi::markaGetir);
}

void TDestekMarkaSayfasi::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // After the base event, so each showing refreshes the list.
    plasiyerleriDoldur();
}

void TDestekMarkaSayfasi::plasiyerleriDoldur()
{
    const TSonuc s = m_analiz.plasiyerler();
    if (s.rowCount() == 0)
        return;
    // The chosen code is saved before clear, which drops all items.
    const QVariant secili = m_plasiyer->currentData();
    m_plasiyer->clear();
    for (int r = 0; r < s.rowCount(); ++r)
        m_plasiyer->addItem(s.rowValues(r).value(1).toString(), s.rowValues(r).value(0));
    // A fresh list chooses nobody by itself: the user picks the representative.
    m_plasiyer->setCurrentIndex(secili.isValid() ? m_plasiyer->findData(secili) : -1);
}

void TDestekMarkaSayfasi::markaGetir()
{
    const QVariant pls = m_plasiyer->currentData();
    // No selection, or a selected item with an empty code, returns without a read.
    if (m_plasiyer->currentIndex() < 0 || pls.toString().isEmpty())
        return;
    TBeklemeGosterici bekle;
    // The month numbers go out as picked; a start month later than the end month is not changed
    // here.
    m_marka->yukle(m_analiz.markaSatis(pls, m_bas->currentData().toInt(), m_bit->currentData().toInt()));
}

} // namespace kv
