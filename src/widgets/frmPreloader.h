#pragma once

#include <QWidget>

namespace kv {

// The please-wait window: created once at start, shown around long work.
class TfrmPreloader : public QWidget
{
    Q_OBJECT
  public:
    explicit TfrmPreloader(QWidget* parent = nullptr);
    void goster(); // shows it centred on the screen and paints it at once
};

} // namespace kv
