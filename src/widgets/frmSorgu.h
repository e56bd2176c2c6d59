#pragma once

#include <QDialog>

namespace kv {

// The yes/no question "Onay": "Evet" accepts; "Hayır", Esc and the close box answer no.
class TfrmSorgu : public QDialog
{
    Q_OBJECT
  public:
    explicit TfrmSorgu(const QString& metin, QWidget* parent = nullptr);
};

} // namespace kv
