/*
 * GeneBytes is a byte container with a vector-like interface whose bytes live in a GeneBytesBlock
 * that counts its users. A GeneBytes either owns a block it allocated (m_ownBlock 1) or, through
 * inBlock, borrows a range of a shared block. A borrowed range reports its size as its capacity,
 * so any growth first copies the bytes into a new owned block and drops its use of the shared one.
 * Blocks below 2 MiB come from operator new; larger ones are mapped on a 2 MiB boundary and
 * advised as huge pages, and free() tells the two apart by the stored mapped size.
 */
#include "core/genome/GeneBytes.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace hw {
namespace {

// The size of a huge page on the machines the program runs on (x86-64, most arm64 systems).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

GeneBytesBlock* GeneBytesBlock::allocate(std::size_t capacity)
{
    if (capacity > GeneBytes::max_size())
        throw std::bad_alloc();
    const std::size_t total = kHeaderSize + capacity;
    // Small blocks record a mapped size of 0, which later sends free() to operator delete.
    if (total < kHugePage)
        return new (::operator new(total)) GeneBytesBlock(capacity, 0);

    // Mapped with a huge page's room to spare, then trimmed to start on a huge page boundary.
    const std::size_t mapped = (total + kHugePage - 1) / kHugePage * kHugePage;
    // One huge page more than needed is mapped so that a 2 MiB boundary lies within its first 2
    // MiB. Example: total 3 MiB rounds up to mapped 4 MiB, and 6 MiB is mapped.
    void* raw = ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    auto* const start = static_cast<char*>(raw);
    // The distance from raw to the next 2 MiB boundary, or 0 when raw already lies on one.
    // Example: raw at 3 MiB into the address space gives skip 1 MiB.
    const std::size_t skip =
        (kHugePage - reinterpret_cast<std::uintptr_t>(raw) % kHugePage) % kHugePage;
    char* const at = start + skip;
    // The unused head and tail are unmapped, leaving exactly `mapped` bytes from `at`. Together
    // the head and tail always come to kHugePage.
    if (skip != 0)
        ::munmap(start, skip);
    ::munmap(at + mapped, kHugePage - skip);
    (void)::madvise(at, mapped, MADV_HUGEPAGE); // a hint: without huge pages the block still works
    // All of the rounded-up mapping past the header becomes capacity: asking for 3 MiB gives 4 MiB
    // minus the header.
    return new (at) GeneBytesBlock(mapped - kHeaderSize, mapped);
}

void GeneBytesBlock::free()
{
    // Read before the destructor runs, since the object's fields cannot be used after it.
    const std::size_t mapped = m_mappedSize;
    this->~GeneBytesBlock();
    if (mapped != 0)
        ::munmap(this, mapped);
    else
        ::operator delete(this);
}

GeneBytes::GeneBytes(size_type count, value_type value)
{
    assign(count, value);
}

GeneBytes::GeneBytes(std::initializer_list<value_type> bytes)
{
    assign(bytes.begin(), bytes.end());
}

GeneBytes::GeneBytes(const std::vector<value_type>& bytes)
{
    assign(bytes.begin(), bytes.end());
}

GeneBytes::GeneBytes(std::span<const value_type> bytes)
{
    assign(bytes.begin(), bytes.end());
}

GeneBytes::GeneBytes(const GeneBytes& other)
{
    assign(other.begin(), other.end());
}

// The block moves with its user count unchanged; the emptied source holds no block.
GeneBytes::GeneBytes(GeneBytes&& other) noexcept
    : m_block(other.m_block), m_offset(other.m_offset), m_size(other.m_size),
      m_ownBlock(other.m_ownBlock)
{
    other.m_block = nullptr;
    other.m_offset = 0;
    other.m_size = 0;
    other.m_ownBlock = 0;
}

GeneBytes& GeneBytes::operator=(const GeneBytes& other)
{
    if (this != &other)
        assign(other.begin(), other.end());
    return *this;
}

GeneBytes& GeneBytes::operator=(GeneBytes&& other) noexcept
{
    // The old contents go into `moved` and leave with it at the end of the function.
    GeneBytes moved(std::move(other));
    swap(moved);
    return *this;
}

GeneBytes& GeneBytes::operator=(const std::vector<value_type>& bytes)
{
    assign(bytes.begin(), bytes.end());
    return *this;
}

GeneBytes& GeneBytes::operator=(std::initializer_list<value_type> bytes)
{
    assign(bytes.begin(), bytes.end());
    return *this;
}

// An empty view takes no block and no user. Otherwise the view adds a user but leaves m_ownBlock
// 0, so capacity() equals its size.
GeneBytes GeneBytes::inBlock(GeneBytesBlock& block, std::size_t offset, std::size_t size)
{
    GeneBytes bytes;
    if (size == 0)
        return bytes;
    block.addUser();
    bytes.m_block = &block;
    bytes.m_offset = static_cast<std::uint32_t>(offset);
    bytes.m_size = static_cast<std::uint32_t>(size);
    return bytes;
}

GeneBytes::size_type GeneBytes::capacity() const
{
    return m_ownBlock != 0 ? m_block->capacity() : m_size;
}

GeneBytes::reference GeneBytes::at(size_type index)
{
    if (index >= m_size)
        throw std::out_of_range("GeneBytes::at");
    return data()[index];
}

GeneBytes::const_reference GeneBytes::at(size_type index) const
{
    if (index >= m_size)
        throw std::out_of_range("GeneBytes::at");
    return data()[index];
}

void GeneBytes::assign(size_type count, value_type value)
{
    // Built in a separate object and swapped in: an allocation that throws leaves this one as it
    // was.
    GeneBytes fresh;
    fresh.allocateExactly(count);
    std::fill(fresh.begin(), fresh.end(), value);
    swap(fresh);
}

void GeneBytes::reserve(size_type capacity)
{
    if (capacity > this->capacity())
        growTo(capacity);
}

void GeneBytes::resize(size_type size, value_type value)
{
    if (size > m_size) {
        if (size > capacity())
            growTo(size);
        std::fill(data() + m_size, data() + size, value);
    }
    m_size = static_cast<std::uint32_t>(size);
    // An empty GeneBytes keeps no block, whether it became empty by resize or never held bytes.
    if (m_size == 0)
        release();
}

void GeneBytes::push_back(value_type value)
{
    // Doubling from a floor of 16: pushing onto an empty GeneBytes allocates 16, then 32, 64 and
    // so on.
    if (m_size == capacity())
        growTo(std::max<size_type>(16, size_type{m_size} * 2));
    data()[m_size] = value;
    m_size = m_size + 1;
}

GeneBytes::iterator GeneBytes::insert(const_iterator position, size_type count, value_type value)
{
    // Goes through a temporary vector so that insertBytes has one contiguous source.
    const std::vector<value_type> bytes(count, value);
    return insertBytes(position, bytes.data(), bytes.size());
}

GeneBytes::iterator GeneBytes::erase(const_iterator first, const_iterator last)
{
    const auto index = static_cast<size_type>(first - cbegin());
    const auto count = static_cast<size_type>(last - first);
    if (count != 0) {
        // Moves the tail left over the erased bytes within the current storage; nothing is
        // reallocated.
        std::memmove(data() + index, data() + index + count, m_size - index - count);
        m_size = static_cast<std::uint32_t>(m_size - count);
    }
    return begin() + index;
}

void GeneBytes::swap(GeneBytes& other) noexcept
{
    std::swap(m_block, other.m_block);
    std::swap(m_offset, other.m_offset);
    const std::uint32_t size = m_size;
    m_size = other.m_size;
    other.m_size = size;
    const std::uint32_t own = m_ownBlock;
    m_ownBlock = other.m_ownBlock;
    other.m_ownBlock = own;
}

bool GeneBytes::Equal(const GeneBytes& a, std::span<const value_type> b)
{
    // An empty `b` skips memcmp, whose pointers may then be null.
    return a.size() == b.size() && (b.empty() || std::memcmp(a.data(), b.data(), b.size()) == 0);
}

std::strong_ordering GeneBytes::Compare(const GeneBytes& a, std::span<const value_type> b)
{
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
}

void GeneBytes::release() noexcept
{
    if (m_block != nullptr)
        m_block->removeUser();
    m_block = nullptr;
    m_offset = 0;
    m_size = 0;
    m_ownBlock = 0;
}

void GeneBytes::allocateExactly(size_type size)
{
    // Drops any current block first, so an exact size of 0 leaves the object empty.
    release();
    if (size == 0)
        return;
    if (size > max_size())
        throw std::length_error("GeneBytes: too many bytes");
    m_block = GeneBytesBlock::allocate(size);
    m_block->addUser();
    m_size = static_cast<std::uint32_t>(size);
    m_ownBlock = 1;
}

void GeneBytes::growTo(size_type size)
{
    if (size > max_size())
        throw std::length_error("GeneBytes: too many bytes");
    GeneBytesBlock* block = GeneBytesBlock::allocate(size);
    // The new block gets its user and its bytes before release(), because releasing the old block
    // may end its last use and invalidate data().
    block->addUser();
    if (m_size != 0)
        std::memcpy(block->bytes(), data(), m_size);
    const std::uint32_t kept = m_size;
    release();
    m_block = block;
    m_size = kept;
    m_ownBlock = 1;
}

GeneBytes::iterator GeneBytes::insertBytes(const_iterator position, const value_type* bytes,
                                           size_type count)
{
    const auto index = static_cast<size_type>(position - cbegin());
    if (count == 0)
        return begin() + index;
    GeneBytes fresh;
    // At least double the old size. Example: 10 bytes with 3 inserted reserves max(13, 20) = 20.
    fresh.reserve(std::max(size_type{m_size} + count, size_type{m_size} * 2));
    fresh.m_size = static_cast<std::uint32_t>(m_size + count);
    // The old bytes stay untouched until the swap, so `bytes` may point into this object's own
    // data.
    std::copy(cbegin(), cbegin() + index, fresh.begin());
    std::copy(bytes, bytes + count, fresh.begin() + index);
    std::copy(cbegin() + index, cend(), fresh.begin() + index + count);
    // The old block leaves with `fresh`, losing this object as a user.
    swap(fresh);
    return begin() + index;
}

} // namespace hw
