#pragma once
// The make-up control of a scene: one executor per paint layer on the character's body, made by
// Init from the game's make-up data; the chosen category picks the executor that the paint,
// paint-end and clear signals go to, the chosen item what its strokes apply.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kit/role/paint/IQuibMakeupData.h"
#include "kit/role/paint/QuibMakeupControlExecutorBase.h"
#include "kit/role/paint/QuibMakeupSignals.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibRoleBody;

class QuibMakeupControl : public presentation::GameView {
public:
    std::shared_ptr<QuibMakeupPaintSignal> makeupPaintSignal;
    std::shared_ptr<QuibMakeupPaintEndSignal> makeupPaintEndSignal;
    std::shared_ptr<IQuibMakeupData> MakeupData;
    std::shared_ptr<MakeupClearSignal> makeupClearSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(makeupPaintSignal);
        in(makeupPaintEndSignal);
        in.Optional(MakeupData);
        in(makeupClearSignal);
    }

    // Called after every stroke step that hit while an item is chosen, with the item's category
    // name, an underscore and its index ("Lipstick_3").
    std::function<void(const std::string&)> OnPaintCallback;

    // One executor per paint layer, the first category of a layer deciding its kind; none is
    // current afterwards.
    virtual void Init(QuibRoleBody* roleBody);
    void SetCategoryData(std::shared_ptr<QuibMakeupCategoryData> categoryData);
    void SetItemData(std::shared_ptr<QuibMakeupItemData> itemData);
    // Undoes what the executors changed on the character and forgets them.
    void Clear();

    virtual void OnClear(QuibMakeupCategory category);
    // Effect hooks for a subclass.
    virtual void PlayFaceEffect() {}
    virtual void PlayPaintEffect() {}
    virtual void PlayPaintEndEffect() {}

    QuibMakeupControlExecutorBase* GetExecutor(QuibMakeupPaintLayer layer) const;
    QuibMakeupControlExecutorBase* CurrentExecutor() const { return m_CurrControlExecutor; }

protected:
    virtual std::unique_ptr<QuibMakeupControlExecutorBase> CreateExecutor(
        const QuibMakeupCategoryData& categoryData, QuibRoleBody& roleBody);

    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnPaint(eng::Vector2 screenPos, QuibMakeupCategory category);
    void OnPaintEnd(QuibMakeupCategory category);

    std::map<QuibMakeupPaintLayer, std::unique_ptr<QuibMakeupControlExecutorBase>>
        m_ControlExecutorDic;
    QuibMakeupControlExecutorBase* m_CurrControlExecutor = nullptr;
    std::shared_ptr<QuibMakeupCategoryData> m_CurrCategoryData;
    std::shared_ptr<QuibMakeupItemData> m_CurrItemData;
};

}  // namespace role
