#pragma once

#include "src/JFET.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace unit_test {

// Wraps the OnPaint handlers of the three paint boxes so that every paint is written down, in order, before
// the window's own handler draws. An optional probe looks at the window at that moment.
class PaintRecorder {
  public:
    using Probe = std::function<void(const std::string& box)>;

    explicit PaintRecorder(jfet::TForm1& form, Probe probe = nullptr) : m_probe(std::move(probe)) {
        Wrap(*form.PaintBox1);
        Wrap(*form.PaintBox2);
        Wrap(*form.PaintBox3);
    }
    // The boxes get their own handlers back.
    ~PaintRecorder() {
        for (auto& [box, handler] : m_originals)
            box->OnPaint = handler;
    }
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    [[nodiscard]] const std::vector<std::string>& Paints() const { return m_paints; }
    [[nodiscard]] int Count(const std::string& box) const {
        int n = 0;
        for (const std::string& paint : m_paints)
            n += paint == box ? 1 : 0;
        return n;
    }
    void Clear() { m_paints.clear(); }

  private:
    void Wrap(components::TPaintBox& box) {
        components::TNotifyEvent handler = box.OnPaint;
        m_originals.emplace_back(&box, handler);
        std::string name = box.Name();
        box.OnPaint = [this, handler, name](components::TObject* sender) {
            m_paints.push_back(name);
            if (m_probe)
                m_probe(name);
            handler(sender);
        };
    }

    Probe m_probe;
    std::vector<std::pair<components::TPaintBox*, components::TNotifyEvent>> m_originals;
    std::vector<std::string> m_paints;
};

} // namespace unit_test
