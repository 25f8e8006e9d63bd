import { BellOff } from 'lucide-react';
import {
  DEFAULT_DELIVERY_MATRIX,
  NOTIFICATION_CHANNELS,
  settingsStore,
  useSettingsStore,
  useUiStore,
  type QuietHours,
} from '../../../core/stores';
import { NotificationKind } from '../../../core/vocabulary';
import {
  Button,
  cx,
  DataCell,
  DataRow,
  DataRowHeader,
  DataTable,
  focusRing,
  Input,
  ReasonTooltip,
  StatusDot,
  Switch,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsRow } from '../parts/settings-row';
import {
  CHANNEL_STATE_TONE,
  channelState,
  KIND_DESCRIPTIONS,
  kindHasAnyChannel,
  setDelivery,
  toggleChannel,
  toggleKind,
} from './delivery-matrix';

const setMatrix = settingsStore.getState().setNotifications;

function DeliveryMatrixCard() {
  const matrix = useSettingsStore((state) => state.notifications);
  const compact = useUiStore((state) => state.density === 'compact');
  const rowHeight = compact ? 'h-9' : 'h-11';
  return (
    <SettingsCard
      title="Delivery matrix"
      description="Choose where each kind of event reaches you. In-app notifications always appear in the notification centre when enabled."
      flush
      actions={
        <Button variant="ghost" size="sm" onClick={() => setMatrix(DEFAULT_DELIVERY_MATRIX)}>
          Restore defaults
        </Button>
      }
    >
      <DataTable
        caption="Notification kinds by delivery channel. Column headers toggle a whole channel."
        columns={[
          { label: 'Event' },
          ...NOTIFICATION_CHANNELS.map((channel): DataColumn => {
            const state = channelState(matrix, channel.id);
            return {
              width: 'w-28',
              align: 'center',
              label: (
                <button
                  type="button"
                  data-state={state}
                  onClick={() => setMatrix(toggleChannel(matrix, channel.id))}
                  className={cx(
                    'inline-flex items-center gap-1.5 rounded-md px-2 py-1 font-medium text-fg-2 hover:bg-surface-2 hover:text-fg',
                    focusRing,
                  )}
                >
                  <StatusDot tone={CHANNEL_STATE_TONE[state]} />
                  {channel.label}
                </button>
              ),
            };
          }),
        ]}
        minWidth={560}
      >
        {NotificationKind.values.map((kind) => {
          const label = NotificationKind.label(kind);
          const any = kindHasAnyChannel(matrix, kind);
          return (
            <DataRow key={kind} className={rowHeight}>
              {/* The row's button brings its own inset, so the cell keeps only the gap. */}
              <DataRowHeader flush className="px-2 py-0.5">
                <button
                  type="button"
                  aria-label={`${any ? 'Turn off' : 'Turn on'} all channels for ${label}`}
                  onClick={() => setMatrix(toggleKind(matrix, kind))}
                  className={cx(
                    'flex w-full flex-col rounded-md px-2 py-0.5 text-left hover:bg-surface-2',
                    focusRing,
                  )}
                >
                  <span className="text-base font-medium text-fg">{label}</span>
                  {!compact && (
                    <span className="truncate text-xs text-fg-3">{KIND_DESCRIPTIONS[kind]}</span>
                  )}
                </button>
              </DataRowHeader>
              {NOTIFICATION_CHANNELS.map((channel) => (
                <DataCell key={channel.id} flush align="center" className="px-2">
                  <Switch
                    size="sm"
                    aria-label={`${label} — ${channel.label}`}
                    checked={matrix[kind][channel.id]}
                    onCheckedChange={(value) =>
                      setMatrix(setDelivery(matrix, kind, channel.id, value))
                    }
                  />
                </DataCell>
              ))}
            </DataRow>
          );
        })}
      </DataTable>
    </SettingsCard>
  );
}

const storeQuiet = (changes: Partial<QuietHours>) =>
  settingsStore.getState().change('quietHours', changes);

function TimeRow({
  id,
  label,
  description,
  value,
  disabled,
  field,
}: {
  id: string;
  label: string;
  description: string;
  value: string;
  disabled: boolean;
  field: 'start' | 'end';
}) {
  return (
    <SettingsRow label={label} description={description} htmlFor={id}>
      <Input
        id={id}
        type="time"
        className="w-[132px]"
        value={value}
        disabled={disabled}
        onChange={(event) => {
          // A cleared time input gives an empty text, which no quiet window can use.
          if (event.target.value) storeQuiet({ [field]: event.target.value });
        }}
      />
    </SettingsRow>
  );
}

function QuietHoursCard() {
  const quiet = useSettingsStore((state) => state.quietHours);
  const off = !quiet.enabled;
  return (
    <SettingsCard
      title="Quiet hours"
      description="Desktop notifications are held back during these hours; the notification centre still records everything."
      flush
    >
      <SettingsRow
        label="Enable quiet hours"
        htmlFor="quiet-enabled"
        descriptionId="quiet-enabled-description"
        description={
          quiet.enabled
            ? `Muted from ${quiet.start} to ${quiet.end}, in your local timezone.`
            : 'Desktop notifications arrive at any time of day.'
        }
      >
        <Switch
          id="quiet-enabled"
          aria-describedby="quiet-enabled-description"
          checked={quiet.enabled}
          onCheckedChange={(enabled) => storeQuiet({ enabled })}
        />
      </SettingsRow>
      <TimeRow
        id="quiet-start"
        label="From"
        description="Start of the quiet window."
        value={quiet.start}
        disabled={off}
        field="start"
      />
      <TimeRow
        id="quiet-end"
        label="Until"
        description="End of the quiet window."
        value={quiet.end}
        disabled={off}
        field="end"
      />
      <SettingsRow
        label="Mute weekends entirely"
        description="Saturday and Sunday are treated as one long quiet window."
        htmlFor="quiet-weekends"
      >
        <ReasonTooltip reason={off ? 'Turn quiet hours on first.' : null}>
          <Switch
            id="quiet-weekends"
            checked={quiet.includeWeekends}
            disabled={off}
            onCheckedChange={(includeWeekends) => storeQuiet({ includeWeekends })}
          />
        </ReasonTooltip>
      </SettingsRow>
      {quiet.enabled && (
        <p className="flex items-center gap-2 border-t border-line-subtle px-4 py-2.5 text-sm text-fg-3">
          <BellOff aria-hidden className="size-3.5" />
          Held notifications are delivered when the quiet window ends.
        </p>
      )}
    </SettingsCard>
  );
}

export function NotificationsSection() {
  return (
    <>
      <DeliveryMatrixCard />
      <QuietHoursCard />
    </>
  );
}
