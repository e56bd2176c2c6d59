#pragma once

#include "messages/Kisayollar.h"

#include <QDialog>

namespace kv {

// "Tuş Bilgisi": the shortcut list, with the representatives' keys in a second column.
class TfrmTusBilgi : public QDialog
{
    Q_OBJECT
public:
    TfrmTusBilgi(const TKisayolListesi& liste, bool plasiyer, QWidget* parent = nullptr);
};

} // namespace kv
