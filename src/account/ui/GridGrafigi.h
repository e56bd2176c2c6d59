#pragma once

#include <QStringList>
#include <QWidget>

class QChartView;

namespace kv {

class TListeModel;

// A bar chart beside a list grid: one bar per grid row, in the grid's order, refreshed
// whenever the grid's rows or order change. "PNG olarak kaydet" saves it as a picture.
class TGridGrafigi : public QWidget
{
    Q_OBJECT
public:
    TGridGrafigi(const QString& ad, TListeModel* model, QString kategoriAlani, QString degerAlani,
                 QWidget* parent = nullptr);

    QStringList kategoriler() const { return m_kategoriler; }
    QList<double> degerler() const { return m_degerler; }
    bool pngKaydet(const QString& dosya);

private:
    void yenile();
    void pngSor();

    TListeModel* m_model;
    QString m_kategoriAlani;
    QString m_degerAlani;
    QChartView* m_gorunum;
    QStringList m_kategoriler;
    QList<double> m_degerler;
};

} // namespace kv
