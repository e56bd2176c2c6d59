#pragma once

#include <QDialog>
#include <QStringList>

namespace kv {

// "Tüm Mesajlar": every text announcement and scrolling text of the user's audience.
class TfrmTumMesajlar : public QDialog
{
    Q_OBJECT
public:
    TfrmTumMesajlar(const QStringList& mesajlar, QWidget* parent = nullptr);
};

} // namespace kv
