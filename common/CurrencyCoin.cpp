/*
 * Supplies the coin balance, its whole-coin format and the registered name for the shared counter
 * template.
 */
#include "common/CurrencyCoin.h"

#include "frame/util/UnitFormat.h"

namespace Pim {

double CurrencyCoin::Amount() { return UserModel::Instance().coin(); }

std::string CurrencyCoin::Format(double amount) { return UnitFormat::ToWholeCoins(amount); }

void CurrencyCoin::Register() { RegisterAs("CurrencyCoin"); }

}  // namespace Pim
