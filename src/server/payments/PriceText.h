#pragma once

#include <string>

/// How the shop and the offers write the figures of a price.
namespace Core::PriceText {

/// At most two decimals and no trailing zeros: "$4.99", "$10", "$0.5".
std::string Dollars(float price);
/// "20%"; 0 is a lone "%".
std::string Percent(int percent);

}  // namespace Core::PriceText
