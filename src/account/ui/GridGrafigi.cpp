/*
 * Draws one bar per row of a list model, taking one field as the bar's caption and another as its
 * height, and can save the drawing as a PNG file. The constructor builds the view and the save
 * button, then ties the model's reset and layout signals to yenile. yenile rebuilds the whole
 * chart from the model each time and keeps copies of the captions and values, which the getters
 * return.
 */
#include "account/ui/GridGrafigi.h"

#include "widgets/DosyaDialogu.h"

#include "core/Notices.h"
#include "widgets/ListeModel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace kv {

TGridGrafigi::TGridGrafigi(const QString& ad, TListeModel* model, QString kategoriAlani, QString degerAlani,
                           QWidget* parent)
    : QWidget(parent), m_model(model), m_kategoriAlani(std::move(kategoriAlani)), m_degerAlani(std::move(degerAlani))
{
    setObjectName(ad);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    m_gorunum = new QChartView(new QChart, this);
    m_gorunum->setRenderHint(QPainter::Antialiasing);
    m_gorunum->setMinimumWidth(320);
    duzen->addWidget(m_gorunum, 1);
    auto* png = new QPushButton(tr("PNG olarak kaydet"), this);
    png->setObjectName(ad + QStringLiteral("Png"));
    duzen->addWidget(png, 0, Qt::AlignRight);
    connect(png, &QPushButton::clicked, this, &TGridGrafigi::pngSor);
    // A reset comes with a new load and layoutChanged with a re-sort, so the bars follow the
    // grid's rows and order; only these two signals are connected, so a single edited cell does
    // not redraw the chart.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TGridGrafigi::yenile);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &TGridGrafigi::yenile);
    // Draws the chart once from whatever the model already holds.
    yenile();
}

void TGridGrafigi::yenile()
{
    m_kategoriler.clear();
    m_degerler.clear();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        m_kategoriler << m_model->metin(r, m_kategoriAlani);
        m_degerler << m_model->deger(r, m_degerAlani).toDouble();
    }
    QChart* c = m_gorunum->chart();
    // Old series and axes go first; without removing the axes, each refresh would attach another
    // pair beside the previous ones.
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a);
    auto* set = new QBarSet(QString());
    for (double d : std::as_const(m_degerler))
        *set << d;
    auto* seri = new QBarSeries;
    seri->append(set);
    c->addSeries(seri);
    auto* x = new QBarCategoryAxis;
    x->append(m_kategoriler);
    c->addAxis(x, Qt::AlignBottom);
    seri->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole-number tick labels: a tick at 1250.4 reads 1250.
    y->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(y, Qt::AlignLeft);
    seri->attachAxis(y);
    // A single unnamed set needs no legend.
    c->legend()->hide();
}

bool TGridGrafigi::pngKaydet(const QString& dosya)
{
    // Grabs the view as it is drawn now; a failed save warns the user and returns false.
    if (!m_gorunum->grab().save(dosya, "PNG")) {
        MesajGoster(tr("Resim kaydedilemedi: %1").arg(dosya), mtUyari);
        return false;
    }
    return true;
}

void TGridGrafigi::pngSor()
{
    QString dosya = kaydedilecekDosya(this, QStringLiteral("GrafikPng"), tr("PNG olarak kaydet"),
                                      objectName() + QStringLiteral(".png"), tr("PNG (*.png)"), QStringLiteral("png"));
    if (dosya.isEmpty())
        return;
    // Adds the extension when it is missing, so "ozet" becomes "ozet.png" while "OZET.PNG" is kept
    // as typed.
    if (!dosya.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        dosya += QStringLiteral(".png");
    pngKaydet(dosya);
}

} // namespace kv
