#pragma once

#include <QElapsedTimer>
#include <QString>

namespace kv {

// The activity stopwatch: counts up while the program is the active application.
class TKronometre
{
  public:
    void baslat();
    void durdur();
    bool calisiyor() const { return m_saat.isValid(); }
    qint64 milisaniye() const;
    QString metin() const; // "hh:nn:ss"
    static QString metin(qint64 milisaniye);

  private:
    qint64 m_birikmis = 0;
    QElapsedTimer m_saat;
};

} // namespace kv
