#pragma once
// A drawing order: one of the engine's standard render-queue levels plus an offset. A level
// outside the five standard ones counts as geometry.
namespace kit {

enum class RenderQueueLevel : int {
    Background = 1000,
    Geometry = 2000,
    AlphaTest = 2450,
    Transparent = 3000,
    Overlay = 4000
};

class QuibRenderQueue {
public:
    QuibRenderQueue() = default;
    QuibRenderQueue(RenderQueueLevel level, int offset) : m_Queue(level), m_Offset(offset) {}

    template <class V>
    void Fields(V& v) {
        v("m_Queue", m_Queue);
        v("m_Offset", m_Offset);
    }

    void Set(RenderQueueLevel level, int offset) {
        m_Queue = level;
        m_Offset = offset;
    }
    [[nodiscard]] RenderQueueLevel Queue() const { return m_Queue; }
    [[nodiscard]] int Offset() const { return m_Offset; }
    [[nodiscard]] int Value() const { return GetQueueValue(m_Queue) + m_Offset; }

    [[nodiscard]] static int GetQueueValue(RenderQueueLevel level);

private:
    RenderQueueLevel m_Queue = RenderQueueLevel::Transparent;
    int m_Offset = 0;
};

}  // namespace kit
