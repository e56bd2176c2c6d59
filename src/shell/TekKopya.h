#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace kv {

// One running instance per executable path. The first instance holds a lock file and listens on
// a local socket, both named after a digest of the path; a second start from the same path
// signals the first and must end. A copy in another folder has another name and runs.
class TTekKopya : public QObject
{
    Q_OBJECT
  public:
    explicit TTekKopya(const QString& programYolu, QObject* parent = nullptr);
    ~TTekKopya() override;

    // True when another instance of this path runs; it has been asked to come to the front.
    bool baskaKopyaVar();
    const QString& ad() const { return m_ad; }

  signals:
    void ikinciKopyaBasladi();

  private:
    QString m_ad;
    std::unique_ptr<QLockFile> m_kilit;
    QLocalServer* m_sunucu = nullptr;
};

} // namespace kv
