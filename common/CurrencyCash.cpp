/*
 * Supplies the cash balance, its text format and the registered type name that the shared counter
 * template needs.
 */
#include "common/CurrencyCash.h"

#include "frame/util/UnitFormat.h"

namespace Pim {

double CurrencyCash::Amount() { return UserModel::Instance().cash(); }

std::string CurrencyCash::Format(double amount) { return UnitFormat::ToAuditCash(amount, true, "", ""); }

void CurrencyCash::Register() { RegisterAs("CurrencyCash"); }

}  // namespace Pim
