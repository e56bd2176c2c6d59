#pragma once

#include "db/SirketBaglanti.h"

#include <QDialog>

class QTableWidget;

namespace kv {

// The complementary groups a product belongs to; choosing one searches all its members.
class TfrmTamamlayiciUrun : public QDialog
{
    Q_OBJECT
public:
    TfrmTamamlayiciUrun(TSirketBaglanti& db, const QString& stokKodu, QWidget* parent = nullptr);

    // After an accepted close: the TAMAMLAYICI filter of the chosen group's members.
    const QString& filtre() const { return m_filtre; }
    QTableWidget* grid() const { return m_grid; }
    // Double click or Enter on the list.
    void grupSec();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TSirketBaglanti& m_db;
    QTableWidget* m_grid;
    QString m_filtre;
};

} // namespace kv
