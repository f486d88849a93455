#pragma once

namespace testing_support {

// The heap allocations made through the global operator new and operator new[] since the program started.
// Linking jfet_allocation_counter replaces those global allocation functions with counting ones, so only an
// executable that counts its allocations links it.
[[nodiscard]] long allocationCount();

// Counts the allocations made while it lives.
class AllocationCounter {
  public:
    AllocationCounter() : m_start(allocationCount()) {}
    [[nodiscard]] long count() const { return allocationCount() - m_start; }

  private:
    long m_start;
};

} // namespace testing_support
