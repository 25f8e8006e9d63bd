import { SearchX } from 'lucide-react';
import { useMemo, useState } from 'react';
import { isApplePlatform } from '../../../core/shortcuts';
import { useUiStore } from '../../../core/stores';
import { EmptyState, Kbd, SearchInput, SegmentedControl, VirtualList } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import {
  filterShortcuts,
  keyCaps,
  SHORTCUT_CATEGORIES,
  shortcutCatalogue,
  type ShortcutCategory,
  type ShortcutEntry,
} from './shortcut-catalogue';

type CategoryFilter = ShortcutCategory | 'all';

const CATEGORY_ITEMS: { value: CategoryFilter; label: string }[] = [
  { value: 'all', label: 'All' },
  ...SHORTCUT_CATEGORIES.map((category) => ({ value: category, label: category })),
];

function ShortcutRow({ shortcut, apple }: { shortcut: ShortcutEntry; apple: boolean }) {
  return (
    <div className="flex h-full items-center gap-4 border-b border-line-subtle px-4">
      <div className="min-w-0 flex-1">
        <p className="truncate text-base font-medium text-fg">{shortcut.label}</p>
        <p className="truncate text-xs text-fg-3">{shortcut.description}</p>
      </div>
      <span className="w-[120px] shrink-0 text-sm text-fg-3">{shortcut.category}</span>
      <span className="flex w-32 shrink-0 justify-end gap-1">
        {keyCaps(shortcut.keys, apple).map((key, index) => (
          <Kbd key={index}>{key}</Kbd>
        ))}
      </span>
    </div>
  );
}

export function KeyboardSection() {
  const [category, setCategory] = useState<CategoryFilter>('all');
  const [search, setSearch] = useState('');
  const compact = useUiStore((state) => state.density === 'compact');
  const apple = useMemo(() => isApplePlatform(), []);
  const shown = useMemo(
    () => filterShortcuts(shortcutCatalogue, category, search, apple),
    [category, search, apple],
  );
  const rowHeight = compact ? 40 : 48;

  return (
    <SettingsCard
      title="Keyboard shortcuts"
      description="33 bindings. Sequences such as “g p” are typed one key after the other."
      flush
    >
      <div className="flex flex-wrap items-center gap-2 border-b border-line-subtle px-4 py-3">
        <SegmentedControl<CategoryFilter>
          aria-label="Filter shortcuts by category"
          size="sm"
          items={CATEGORY_ITEMS}
          value={category}
          onValueChange={setCategory}
        />
        <SearchInput
          className="ml-auto w-56"
          size="sm"
          placeholder="Search shortcuts…"
          aria-label="Search shortcuts"
          clearable
          value={search}
          onValueChange={setSearch}
        />
      </div>
      {shown.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<SearchX />}
          title="No shortcut matches that search"
          description="Try a command name, a category, or part of the key combination."
        />
      ) : (
        <section aria-label="Shortcut list">
          <VirtualList
            key={rowHeight}
            className="max-h-[520px]"
            items={shown}
            estimateSize={rowHeight}
            overscan={8}
            getItemKey={(shortcut) => shortcut.id}
            label="Shortcuts"
            renderItem={(shortcut) => <ShortcutRow shortcut={shortcut} apple={apple} />}
          />
        </section>
      )}
    </SettingsCard>
  );
}
