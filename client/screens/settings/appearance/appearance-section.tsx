import { useId } from 'react';
import {
  INTERFACE_SIZES,
  REFERENCE_INTERFACE_SIZE,
  settingsStore,
  uiStore,
  useContrast,
  useSettingsStore,
  useTheme,
  useUiStore,
  type Density,
  type DiffView,
  type InterfaceSize,
  type ThemePreference,
} from '../../../core/stores';
import { Button, cx, SegmentedControl, Switch } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsRow } from '../parts/settings-row';

const THEMES: { value: ThemePreference; label: string }[] = [
  { value: 'dark', label: 'Dark' },
  { value: 'light', label: 'Light' },
  { value: 'system', label: 'System' },
];

const SIZES = INTERFACE_SIZES.map((size) => ({ value: String(size), label: `${size}px` }));

const DENSITY_NOTE: Record<Density, string> = {
  compact: 'Compact — 30px list rows, the density of the product design.',
  comfortable: 'Comfortable — taller rows with more breathing room.',
};

const PREVIEW_PATHS = [
  'src/payments/tariff-table.ts',
  'src/payments/rates.test.ts',
  'docs/deployments.md',
];

const CONTRAST_NOTE = {
  own: 'Raises text, status colours, lines and controls to at least 4.5:1 against their background. Layout stays the same.',
  system:
    'Your system asks for more contrast, so it stays raised whatever this switch says. Layout stays the same.',
};

function ThemeCard() {
  const theme = useTheme();
  const { systemMore } = useContrast();
  const increaseContrast = useSettingsStore((state) => state.appearance.increaseContrast);
  const size = useSettingsStore((state) => state.appearance.fontSize);
  const setSize = (next: InterfaceSize) =>
    settingsStore.getState().change('appearance', { fontSize: next });
  return (
    <SettingsCard
      title="Theme"
      description="Vantor Tarnhold is a dark-first application; the palette is sampled from the product design."
      flush
    >
      <SettingsRow
        label="Colour theme"
        description="Dark matches the product design; System follows the light or dark choice of your operating system."
      >
        <SegmentedControl
          aria-label="Colour theme"
          items={THEMES}
          value={theme.preference}
          onValueChange={theme.setPreference}
        />
      </SettingsRow>
      <SwitchRow
        label="Increase contrast"
        description={systemMore ? CONTRAST_NOTE.system : CONTRAST_NOTE.own}
        checked={increaseContrast}
        onCheckedChange={(value) =>
          settingsStore.getState().change('appearance', { increaseContrast: value })
        }
      />
      <SettingsRow
        label="Interface size"
        description="Scales the entire window, including code and diffs. 13px matches the reference design."
      >
        <SegmentedControl
          aria-label="Interface size"
          items={SIZES}
          value={String(size)}
          onValueChange={(value) => setSize(Number(value) as InterfaceSize)}
        />
        <Button
          variant="ghost"
          size="sm"
          disabled={size === REFERENCE_INTERFACE_SIZE}
          onClick={() => setSize(REFERENCE_INTERFACE_SIZE)}
        >
          Reset
        </Button>
      </SettingsRow>
    </SettingsCard>
  );
}

function DensityCard() {
  const density = useUiStore((state) => state.density);
  return (
    <SettingsCard
      title="Density"
      description="Controls row heights across lists, tables and settings rows."
      flush
    >
      <SettingsRow label="Row density" description={DENSITY_NOTE[density]}>
        <SegmentedControl<Density>
          aria-label="Row density"
          items={[
            { value: 'comfortable', label: 'Comfortable' },
            { value: 'compact', label: 'Compact' },
          ]}
          value={density}
          onValueChange={(value) => uiStore.getState().setDensity(value)}
        />
      </SettingsRow>
      <div className="px-4 py-3">
        <p className="mb-2 text-2xs font-semibold tracking-wider text-fg-muted uppercase">
          Preview
        </p>
        <ul className="overflow-hidden rounded-md border border-line-subtle">
          {PREVIEW_PATHS.map((path) => (
            <li
              key={path}
              className={cx(
                'flex items-center gap-2 border-b border-line-subtle px-3 text-sm last:border-b-0',
                density === 'compact' ? 'h-[30px]' : 'h-10',
              )}
            >
              <span className="flex size-4 items-center justify-center rounded-sm bg-warning-subtle font-mono text-2xs font-semibold text-warning">
                M
              </span>
              <span className="truncate font-mono text-fg-2">{path}</span>
            </li>
          ))}
        </ul>
      </div>
    </SettingsCard>
  );
}

function SwitchRow({
  label,
  description,
  checked,
  onCheckedChange,
}: {
  label: string;
  description: string;
  checked: boolean;
  onCheckedChange: (value: boolean) => void;
}) {
  const id = useId();
  return (
    <SettingsRow
      label={label}
      description={description}
      htmlFor={id}
      descriptionId={`${id}-description`}
    >
      <Switch
        id={id}
        aria-describedby={`${id}-description`}
        checked={checked}
        onCheckedChange={onCheckedChange}
      />
    </SettingsRow>
  );
}

function DiffDefaultsCard() {
  const diffView = useUiStore((state) => state.diffView);
  const wrapLines = useUiStore((state) => state.wrapLines);
  const showWhitespace = useSettingsStore((state) => state.appearance.showWhitespace);
  return (
    <SettingsCard
      title="Diff defaults"
      description="How a diff opens before you change it per file."
      flush
    >
      <SettingsRow label="Layout" description="Side-by-side or a single unified column.">
        <SegmentedControl<DiffView>
          aria-label="Layout"
          items={[
            { value: 'split', label: 'Split' },
            { value: 'unified', label: 'Unified' },
          ]}
          value={diffView}
          onValueChange={(value) => uiStore.getState().setDiffView(value)}
        />
      </SettingsRow>
      <SwitchRow
        label="Wrap long lines"
        description="Off keeps the gutter aligned and scrolls horizontally."
        checked={wrapLines}
        onCheckedChange={(value) => uiStore.getState().setWrapLines(value)}
      />
      <SwitchRow
        label="Show whitespace"
        description="Render tabs and trailing spaces as markers inside changed lines."
        checked={showWhitespace}
        onCheckedChange={(value) =>
          settingsStore.getState().change('appearance', { showWhitespace: value })
        }
      />
    </SettingsCard>
  );
}

export function AppearanceSection() {
  return (
    <>
      <ThemeCard />
      <DensityCard />
      <DiffDefaultsCard />
    </>
  );
}
