/*
 * Returns fixed values for the connection and company properties. CompanyBr is the only non-empty
 * string; the main window names its layout store and its update engine after it, so changing it
 * changes where layouts are kept.
 */
#include "app/Properties.h"

namespace kv {

// The setup object is not owned; in the main window m_kurulum is declared before m_properties, so
// it is destroyed after it.
TProperties::TProperties(const TKurulum* kurulum) : m_kurulum(kurulum) {}

QString TProperties::UserName() const { return {}; }
QString TProperties::Password() const { return {}; }
QString TProperties::SanalPosKey() const { return {}; }
QString TProperties::DataBase() const { return {}; }
QString TProperties::EmailPass() const { return {}; }
QString TProperties::Company() const { return {}; }
QString TProperties::CompanyWeb() const { return {}; }
QString TProperties::CompanyBr() const { return QStringLiteral("Tavlunar"); }
QString TProperties::HostName() const { return {}; }
QString TProperties::ServisHost() const { return {}; }
int TProperties::Port() const { return 0; }
void TProperties::setLocalConnection(bool on) { m_localConnection = on; }

} // namespace kv
