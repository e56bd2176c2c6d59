#pragma once

#include "messages/Duyurular.h"

#include <QDialog>

namespace kv {

// The announcement window: a text (centred, green on black) or a picture, and "Tamam".
class TfrmBildirim : public QDialog
{
    Q_OBJECT
public:
    TfrmBildirim(const TDuyuru& duyuru, const QString& baslik, QWidget* parent = nullptr);
};

} // namespace kv
