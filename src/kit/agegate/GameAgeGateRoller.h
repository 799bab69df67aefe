#pragma once
// The arithmetic of the age roller, apart from any scene object: the rows with their ages and
// heights, the wrap-around that turns the list into a loop, the tick of the row that comes to the
// centre, the look of a row by its distance from the centre, and the roller offset whose return
// to zero scrolls the rows (a tap, an arrow or the end of a drag put it on the row to bring to the
// centre). Heights are in the list's local units, the centre at 0; later rows lie lower.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

class GameAgeGateRoller {
public:
    static constexpr float itemSizeY = 70;
    // The age of the "--" row that stands for no choice.
    static constexpr int kNoAge = -1;
    // A row this close to the centre ticks.
    static constexpr float kTickDistance = 0.2f * itemSizeY;
    // A scroll this close to its end snaps there.
    static constexpr float kSnapDistance = 0.05f;

    struct Row {
        int targetAge = kNoAge;
        std::string label;
        float y = 0;
    };

    // Called with the index of a row that came to the centre.
    std::function<void(std::size_t)> onTick;

    // The rows from minAge to maxAge (maxAge shown with "+"), the placeholder "--" first when the
    // ages start at 1; each placed once.
    void Build(int minAge, int maxAge);

    const std::vector<Row>& Rows() const { return rows_; }
    float LimitPosY() const { return limitPosY_; }
    float TotalLengthY() const { return totalLengthY_; }
    float RollerY() const { return rollerY_; }
    float DragEndSpeed() const { return dragEndSpeed_; }
    bool ClickScrolling() const { return clickToScrollItems_; }
    bool DragScrolling() const { return dragToScrollItems_; }
    bool Scrolling() const { return clickToScrollItems_ || dragToScrollItems_; }

    // The row nearest the centre, and the row nearest a height; nothing without rows.
    [[nodiscard]] std::optional<std::size_t> NearestTo(float y) const;
    [[nodiscard]] std::optional<std::size_t> NearestToCentre() const { return NearestTo(0); }
    // The age of the row nearest the centre (kNoAge without rows).
    [[nodiscard]] int CentreAge() const;

    // A tap on a row: its height becomes the roller offset; scrolls unless it is at the centre.
    void TapRow(std::size_t index);
    // One row up (towards the smaller ages) or down.
    void Arrow(bool up);
    void BeginDrag();
    // Moves every row by dy and places it.
    void DragBy(float dy);
    // The drag's last step, times the drag factor, carries on as an offset, which lands on the
    // nearest row.
    void EndDrag(float lastDeltaY, float dragFactor);
    // One frame of scrolling (click scroll, then drag scroll), each factor being the frame time
    // times its speed; true when a scroll ran.
    bool Step(float clickFactor, float dragFactor);

    // 0 at the centre, 1 at a row's height or farther.
    [[nodiscard]] static float Blend(float y);
    [[nodiscard]] static float TextScale(float y) { return 1.1f - 0.2f * Blend(y); }

private:
    void Place(std::size_t index);
    void ScrollOnce(float factor, bool& scrolling);

    std::vector<Row> rows_;
    float limitPosY_ = 0;
    float totalLengthY_ = 0;
    float rollerY_ = 0;
    float dragEndSpeed_ = 0;
    bool clickToScrollItems_ = false;
    bool dragToScrollItems_ = false;
    // The row that ticked last (m_TempCurItem).
    std::optional<std::size_t> current_;
};

}  // namespace kit
