#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace components {

class TControl;
class TLabel;
class TUpDown;

// The root of everything that can be an event's sender.
class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A named part of a window; the window that owns it creates and destroys it.
class TComponent : public TObject {
  public:
    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    // The kinds the layer's code asks a component about, as virtual queries: the browser's build leaves out
    // run-time type information and so dynamic_cast, 1 kB of its download.
    [[nodiscard]] virtual TControl* AsControl() { return nullptr; }
    [[nodiscard]] virtual TLabel* AsLabel() { return nullptr; }
    [[nodiscard]] virtual TUpDown* AsUpDown() { return nullptr; }
    [[nodiscard]] const TLabel* AsLabel() const { return const_cast<TComponent*>(this)->AsLabel(); }
    [[nodiscard]] const TUpDown* AsUpDown() const { return const_cast<TComponent*>(this)->AsUpDown(); }

  private:
    std::string m_name;
};

// A plain notification: the sender and nothing else.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Which arrow of an up-down control changed its position: btNext raised it, btPrev lowered it.
enum class TUDBtnType { btNext, btPrev };
inline constexpr TUDBtnType btNext = TUDBtnType::btNext;
inline constexpr TUDBtnType btPrev = TUDBtnType::btPrev;

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

} // namespace components
