#pragma once

#include <QApplication>

namespace kv {

class THataYakalayici;

// Qt lets an exception out of a slot or event handler abort the program; this application
// catches it at event delivery and hands it to the program-wide error handler instead.
class TKervanApplication : public QApplication
{
    Q_OBJECT
public:
    TKervanApplication(int& argc, char** argv);

    bool notify(QObject* alici, QEvent* olay) override;

    // Not owned; nullptr leaves errors to the warning log only.
    void setHataYakalayici(THataYakalayici* yakalayici) { m_yakalayici = yakalayici; }
    THataYakalayici* hataYakalayici() const { return m_yakalayici; }

    // Wires the handler's window-related questions (active window, beep) to this application.
    static void pencereBaglaminiKur(THataYakalayici& yakalayici);

private:
    THataYakalayici* m_yakalayici = nullptr;
};

} // namespace kv
