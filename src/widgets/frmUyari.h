#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace kv {

// The notice window: one message, the picture of its kind, "Tamam" and a copy button.
class TfrmUyari : public QDialog
{
    Q_OBJECT
  public:
    TfrmUyari(const QString& metin, int tur, QWidget* parent = nullptr);
    const QString& metin() const { return m_metin; }

  private:
    void kopyala();

    QString m_metin;
    QLabel* m_lblMesaj;
};

} // namespace kv
