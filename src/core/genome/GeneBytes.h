#pragma once

#include <algorithm>
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

namespace hw {

// Memory that holds the data bytes of one or more genes. A genome read from a file keeps its
// genes' data where the reader put the file's bytes, in blocks of a few megabytes that many genes
// point into; a gene whose data grows (or a copy of a gene) gets a block of its own. A block lives
// as long as any gene's data points into it.
class GeneBytesBlock {
public:
    // A block with room for `capacity` bytes and no users yet; throws std::bad_alloc. Blocks of
    // two megabytes and more are taken from the system in huge pages where it offers them, so that
    // filling them costs one page fault per two megabytes rather than one per four kilobytes.
    static GeneBytesBlock* allocate(std::size_t capacity);

    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(this + 1); }
    std::size_t capacity() const { return m_capacity; }

    void addUser() { m_users.fetch_add(1, std::memory_order_relaxed); }
    // Frees the block when this was its last user.
    void removeUser()
    {
        if (m_users.fetch_sub(1, std::memory_order_acq_rel) == 1)
            free();
    }
    std::size_t users() const { return m_users.load(std::memory_order_relaxed); }

    // The size of the block's own bookkeeping in front of its bytes.
    static constexpr std::size_t kHeaderSize = 32;

private:
    GeneBytesBlock(std::size_t capacity, std::size_t mappedSize)
        : m_capacity(capacity), m_mappedSize(mappedSize)
    {}
    void free();

    std::atomic<std::size_t> m_users{0};
    std::size_t m_capacity;
    std::size_t m_mappedSize;                  // 0 when the block came from operator new
    [[maybe_unused]] std::size_t m_unused = 0; // pads the bookkeeping to kHeaderSize
};
static_assert(sizeof(GeneBytesBlock) == GeneBytesBlock::kHeaderSize);

// The data bytes of one gene: a run of bytes in a GeneBytesBlock, used like a
// std::vector<std::uint8_t> (it converts to and from one). No two genes' data share bytes: a copy
// gets bytes of its own, so writing through operator[], data() or an iterator changes this gene
// only. Changes of size move the bytes to a block of this gene's own when the block they are in
// has no room (as a vector's reallocation does, they invalidate pointers and iterators).
class GeneBytes {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    GeneBytes() noexcept = default;
    explicit GeneBytes(size_type count, value_type value = 0);
    GeneBytes(std::initializer_list<value_type> bytes);
    GeneBytes(const std::vector<value_type>& bytes); // NOLINT(google-explicit-constructor)
    explicit GeneBytes(std::span<const value_type> bytes);
    template <std::input_iterator It> GeneBytes(It first, It last) { assign(first, last); }
    GeneBytes(const GeneBytes& other);
    GeneBytes(GeneBytes&& other) noexcept;
    ~GeneBytes() { release(); }

    GeneBytes& operator=(const GeneBytes& other);
    GeneBytes& operator=(GeneBytes&& other) noexcept;
    GeneBytes& operator=(const std::vector<value_type>& bytes);
    GeneBytes& operator=(std::initializer_list<value_type> bytes);

    // A copy as a vector, for code that wants one.
    operator std::vector<value_type>() const // NOLINT(google-explicit-constructor)
    {
        return {begin(), end()};
    }

    // Bytes `offset` to `offset + size` of the block, which gains this as a user.
    static GeneBytes inBlock(GeneBytesBlock& block, std::size_t offset, std::size_t size);

    size_type size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    static constexpr size_type max_size() { return INT32_MAX; }
    size_type capacity() const;

    pointer data() { return m_block == nullptr ? nullptr : m_block->bytes() + m_offset; }
    const_pointer data() const
    {
        return m_block == nullptr ? nullptr : m_block->bytes() + m_offset;
    }
    iterator begin() { return data(); }
    iterator end() { return data() + m_size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    reference operator[](size_type index) { return data()[index]; }
    const_reference operator[](size_type index) const { return data()[index]; }
    reference at(size_type index);
    const_reference at(size_type index) const;
    reference front() { return data()[0]; }
    const_reference front() const { return data()[0]; }
    reference back() { return data()[m_size - 1]; }
    const_reference back() const { return data()[m_size - 1]; }

    void assign(size_type count, value_type value);
    void assign(std::initializer_list<value_type> bytes) { assign(bytes.begin(), bytes.end()); }
    template <std::input_iterator It> void assign(It first, It last)
    {
        if constexpr (std::forward_iterator<It>) {
            GeneBytes fresh;
            fresh.allocateExactly(static_cast<size_type>(std::distance(first, last)));
            std::copy(first, last, fresh.begin());
            swap(fresh);
        } else {
            clear();
            for (; first != last; ++first)
                push_back(*first);
        }
    }

    void reserve(size_type capacity);
    void resize(size_type size, value_type value = 0);
    void clear() { resize(0); }
    void push_back(value_type value);
    void pop_back() { --m_size; }
    iterator insert(const_iterator position, value_type value)
    {
        return insert(position, 1, value);
    }
    iterator insert(const_iterator position, size_type count, value_type value);
    template <std::input_iterator It> iterator insert(const_iterator position, It first, It last)
    {
        const std::vector<value_type> bytes(first, last); // the source may be these very bytes
        return insertBytes(position, bytes.data(), bytes.size());
    }
    iterator insert(const_iterator position, std::initializer_list<value_type> bytes)
    {
        return insertBytes(position, bytes.begin(), bytes.size());
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last);
    void shrink_to_fit() {}
    void swap(GeneBytes& other) noexcept;

    // Whether the bytes are in a block that holds other genes' data too (as a genome read from a
    // file keeps them) rather than in one of their own.
    bool sharesBlock() const { return m_block != nullptr && !m_ownBlock; }

    friend bool operator==(const GeneBytes& a, const GeneBytes& b) { return Equal(a, View(b)); }
    friend bool operator==(const GeneBytes& a, const std::vector<value_type>& b)
    {
        return Equal(a, std::span<const value_type>(b));
    }
    friend std::strong_ordering operator<=>(const GeneBytes& a, const GeneBytes& b)
    {
        return Compare(a, View(b));
    }
    friend std::strong_ordering operator<=>(const GeneBytes& a, const std::vector<value_type>& b)
    {
        return Compare(a, std::span<const value_type>(b));
    }
    friend void swap(GeneBytes& a, GeneBytes& b) noexcept { a.swap(b); }

private:
    static std::span<const value_type> View(const GeneBytes& bytes)
    {
        return {bytes.data(), bytes.size()};
    }
    static bool Equal(const GeneBytes& a, std::span<const value_type> b);
    static std::strong_ordering Compare(const GeneBytes& a, std::span<const value_type> b);

    void release() noexcept;
    // Makes this own a fresh block of exactly `size` bytes (contents undefined).
    void allocateExactly(size_type size);
    // Makes room for at least `size` bytes, keeping the bytes there are.
    void growTo(size_type size);
    iterator insertBytes(const_iterator position, const value_type* bytes, size_type count);

    GeneBytesBlock* m_block = nullptr;
    std::uint32_t m_offset = 0;
    std::uint32_t m_size : 31 = 0;
    std::uint32_t m_ownBlock : 1 = 0;
};

} // namespace hw
