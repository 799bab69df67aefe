/*
 * Hands out a list of elements one by one, choosing the model by the element's type. Collect
 * reports whether a grant was made, and Execute turns a failure into the cancelling of the open
 * save batch.
 */
#include "economy/store/CollectGameElementsCommand.h"

#include "data/models/SaveBatch.h"

namespace economy {

namespace {
constexpr const char* kTag = "CollectGameElementsCommand";
}

void CollectGameElementsCommand::Execute() {
    logger_->Log(kTag, "Execute");
    for (const GameElementData& element : gameElements) {
        logger_->Log(kTag, "<color=green>Collecting game element :</color> " + element.ToString());
        // The loop goes on after a failure, so later elements are still tried and logged; the
        // cancelled batch decides that none of it is kept.
        if (!Collect(element)) data::SaveBatch::CancelOpen(*gameDB_);
    }
}

bool CollectGameElementsCommand::Collect(const GameElementData& element) {
    switch (element.type) {
        case GameElementType::Currency:
            return currencyStateModel_->IncreaseCurrency(element);
        case GameElementType::Item: {
            const auto item = itemConfigModel_->GetItem(element.key);
            if (!item) {
                logger_->Log(kTag, "Cannot grant the unknown item " + element.key,
                             eng::LogKind::Error);
                return false;
            }
            if (item->itemType == ItemType::Currency) {
                // The currency and amount come from the catalogue item here, not from
                // element.value.
                return currencyStateModel_->IncreaseCurrency(ItemConfigModel::ToGameElement(*item));
            }
            return inventoryStateModel_->IncreaseQuantity(element.key, element.value);
        }
        case GameElementType::State:
            return progressStateModel_->IncreaseProgress(element);
    }
    // Reached only when the type is none of the enum's values handled above.
    logger_->Log(kTag, "Cannot grant " + element.ToString() + ": its kind is unknown",
                 eng::LogKind::Warning);
    return false;
}

}  // namespace economy
