// Doubly linked list of pointers (figures, commands, project members, listeners); it never touches the reference
// counts of the objects it points to. Nodes come from blocks of ten kept by the list itself.
#pragma once

template <class T>
class XList
{
public:
    struct Node
    {
        Node* next;  // following node, or null at the tail; all nodes belong to the list's blocks
        Node* prev;  // preceding node, or null at the head
        T item;
    };

    // Walks the items from head to tail; removing the current item invalidates it.
    class Iterator
    {
    public:
        explicit Iterator(const Node* node) : node(node) {}
        T operator*() const { return node->item; }
        Iterator& operator++()
        {
            node = node->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return node == other.node; }
        bool operator!=(const Iterator& other) const { return node != other.node; }

    private:
        const Node* node;  // current node, owned by the list
    };

    static constexpr int nodesPerBlock = 10;

    XList() = default;
    // Copies hold the same pointers in the same order, in nodes of their own.
    XList(const XList& other)
    {
        for (T item : other) {
            Append(item);
        }
    }
    XList& operator=(const XList& other)
    {
        if (this != &other) {
            Clear();
            for (T item : other) {
                Append(item);
            }
        }
        return *this;
    }
    virtual ~XList() { Clear(); }

    Node* Append(T item) { return Link(TakeNode(item), tail, nullptr); }
    Node* Prepend(T item) { return Link(TakeNode(item), nullptr, head); }
    // Inserts before `node`, which must belong to this list; null appends.
    Node* InsertBefore(Node* node, T item)
    {
        if (node == nullptr) {
            return Append(item);
        }
        return Link(TakeNode(item), node->prev, node);
    }

    // Removes the first node holding `item`; false when it is not in the list.
    bool Remove(T item)
    {
        Node* node = Find(item);
        if (node == nullptr) {
            return false;
        }
        RemoveNode(node);
        return true;
    }
    // Unlinks `node`, which must belong to this list.
    void RemoveNode(Node* node)
    {
        (node->prev ? node->prev->next : head) = node->next;
        (node->next ? node->next->prev : tail) = node->prev;
        node->next = freeNodes;
        freeNodes = node;
        --count;
    }

    Node* Find(T item) const
    {
        for (Node* node = head; node != nullptr; node = node->next) {
            if (node->item == item) {
                return node;
            }
        }
        return nullptr;
    }
    bool Contains(T item) const { return Find(item) != nullptr; }

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    Node* GetHead() const { return head; }
    Node* GetTail() const { return tail; }
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(nullptr); }

    // Empties the list and gives all node blocks back to the heap.
    void Clear()
    {
        while (nodeBlocks != nullptr) {
            NodeBlock* next = nodeBlocks->next;
            delete nodeBlocks;
            nodeBlocks = next;
        }
        head = tail = freeNodes = nullptr;
        count = 0;
    }

private:
    struct NodeBlock
    {
        NodeBlock* next;  // block allocated before this one, owned by the list
        Node nodes[nodesPerBlock];
    };

    Node* TakeNode(T item)
    {
        if (freeNodes == nullptr) {
            auto* block = new NodeBlock;
            block->next = nodeBlocks;
            nodeBlocks = block;
            // Pushed from last to first so the block's first node is taken first.
            for (int i = nodesPerBlock - 1; i >= 0; --i) {
                block->nodes[i].next = freeNodes;
                freeNodes = &block->nodes[i];
            }
        }
        Node* node = freeNodes;
        freeNodes = node->next;
        node->item = item;
        return node;
    }

    Node* Link(Node* node, Node* before, Node* after)
    {
        node->prev = before;
        node->next = after;
        (before ? before->next : head) = node;
        (after ? after->prev : tail) = node;
        ++count;
        return node;
    }

    Node* head = nullptr;            // first node, in nodeBlocks
    Node* tail = nullptr;            // last node, in nodeBlocks
    int count = 0;
    Node* freeNodes = nullptr;       // unused nodes, in nodeBlocks, linked through `next`
    NodeBlock* nodeBlocks = nullptr; // newest block, owned; each links to the one allocated before it
};
