#pragma once
#include <string>
#include <string_view>

namespace game {

// The orders whose goods were granted, kept in the store under a digest of the order id, so a
// replayed or restored message never grants the same order twice.
class PurchaseLedger {
public:
    static bool IsGranted(std::string_view orderId);
    static void MarkGranted(std::string_view orderId);  // inside the grant's store transaction
    static std::string KeyFor(std::string_view orderId);
};

}  // namespace game
