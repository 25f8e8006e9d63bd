import { useQuery } from '@tanstack/react-query';
import { ExternalLink, RotateCw } from 'lucide-react';
import { useEffect, useState } from 'react';
import { getHealth } from '../../../core/api';
import {
  getAppInfo,
  getHostRuntimeVersion,
  openExternal,
  type AppInfo,
} from '../../../core/bridge';
import { API_BASE_URL, buildSettings } from '../../../core/config';
import { errorMessage } from '../../../core/hooks';
import { queryKeys } from '../../../core/query';
import {
  RELEASE_CHANNELS,
  settingsStore,
  useSettingsStore,
  type ReleaseChannel,
} from '../../../core/stores';
import type { Tone } from '../../../core/vocabulary';
import {
  Button,
  cx,
  IconButton,
  Pill,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Switch,
  toneClass,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsRow } from '../parts/settings-row';
import { healthDetail, updateOutcome, webViewEngine, type UpdateOutcome } from './about-facts';

const PRODUCT_NAME = 'Vantor Tarnhold';
const RUNNING_VERSION_UNTIL_KNOWN = '0.1.0';

const LINKS = [
  {
    label: 'Documentation',
    description: 'Guides for git, reviews, deployments and self-hosting.',
    address: 'https://docs.brindlecove.dev/tarnhold',
  },
  {
    label: 'Release notes',
    description: 'What changed in every published build.',
    address: 'https://docs.brindlecove.dev/tarnhold/releases',
  },
  {
    label: 'Support',
    description: 'Reach the team that builds Vantor Tarnhold.',
    address: 'https://brindlecove.dev/support',
  },
  {
    label: 'Licences',
    description: 'Third-party open-source notices.',
    address: 'https://docs.brindlecove.dev/tarnhold/licences',
  },
] as const;

const healthQuery = {
  queryKey: [...queryKeys.health, API_BASE_URL] as const,
  queryFn: ({ signal }: { signal: AbortSignal }) => getHealth({ signal }),
  retry: false,
  refetchInterval: 30_000,
  staleTime: 10_000,
};

function useConnection(): { tone: Tone; label: string; detail: string; recheck: () => void } {
  const health = useQuery(healthQuery);
  const recheck = () => void health.refetch();
  if (health.isPending) {
    return { tone: 'neutral', label: 'Checking…', detail: 'Contacting the API…', recheck };
  }
  if (health.isError) {
    return { tone: 'danger', label: 'Not connected', detail: errorMessage(health.error), recheck };
  }
  return { tone: 'success', label: 'Connected', detail: healthDetail(health.data), recheck };
}

/** What the host says about itself; the browser's answer until the host has answered. */
function useRuntime(): { app: AppInfo | null; hostRuntime: string | null } {
  const [app, setApp] = useState<AppInfo | null>(null);
  const [hostRuntime, setHostRuntime] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    void getAppInfo().then((info) => live && setApp(info));
    void getHostRuntimeVersion().then((version) => live && setHostRuntime(version));
    return () => {
      live = false;
    };
  }, []);
  return { app, hostRuntime };
}

function ProductCard() {
  const { app, hostRuntime } = useRuntime();
  const connection = useConnection();
  const version = app?.version ?? RUNNING_VERSION_UNTIL_KNOWN;
  const runtime = app?.native
    ? `WebKitGTK ${hostRuntime ?? '2'} · ${app.platform}`
    : 'Browser (no native shell)';
  return (
    <SettingsCard title={PRODUCT_NAME} description="A product by Brindlecove." flush>
      <div className="flex items-center gap-3 border-b border-line-subtle px-4 py-3">
        <span
          aria-hidden
          className="flex size-11 items-center justify-center rounded-lg bg-accent-solid text-md font-semibold text-white"
        >
          VT
        </span>
        <div className="min-w-0">
          <p className="flex flex-wrap items-center gap-2 text-md font-semibold text-fg-strong">
            {PRODUCT_NAME}
            <Pill tone="accent" size="xs">
              {version}
            </Pill>
            <Pill tone={connection.tone} variant="outline" size="xs">
              {connection.label}
            </Pill>
          </p>
          <p className="text-sm text-fg-3">Build. Review. Deploy.</p>
        </div>
      </div>
      <SettingsRow label="Version" description="The application build you are running.">
        <span className="font-mono text-sm text-fg-2">{version}</span>
      </SettingsRow>
      <SettingsRow label="Commit" description="Source revision this build was produced from.">
        <span className="font-mono text-sm text-fg-2">
          {buildSettings.sourceRevision && buildSettings.sourceRevision !== 'unknown'
            ? buildSettings.sourceRevision
            : 'development build'}
        </span>
      </SettingsRow>
      <SettingsRow label="Runtime" description="Native shell hosting the interface.">
        <span className="text-sm text-fg-2">{runtime}</span>
      </SettingsRow>
      <SettingsRow label="WebView" description="Engine rendering the interface.">
        <span className="text-sm text-fg-2">
          {webViewEngine(typeof navigator === 'undefined' ? null : navigator.userAgent)}
        </span>
      </SettingsRow>
      <SettingsRow label="API endpoint" description="Where this client sends its requests.">
        <span className="font-mono text-sm break-all text-fg-2">{API_BASE_URL}</span>
      </SettingsRow>
      <SettingsRow
        label="Connection"
        description="Live result of GET /health against that endpoint."
      >
        <span role="status" className="max-w-sm text-right text-sm text-fg-2">
          {connection.detail}
        </span>
        <Button size="sm" leftIcon={<RotateCw className="size-3" />} onClick={connection.recheck}>
          Recheck
        </Button>
      </SettingsRow>
    </SettingsCard>
  );
}

function UpdatesCard() {
  const updates = useSettingsStore((state) => state.updates);
  const [outcome, setOutcome] = useState<UpdateOutcome | null>(null);
  const [checking, setChecking] = useState(false);
  const channel = RELEASE_CHANNELS.find((entry) => entry.id === updates.channel);

  async function check() {
    setChecking(true);
    const running = (await getAppInfo()).version;
    const label = channel?.label ?? updates.channel;
    try {
      setOutcome(updateOutcome(running, label, await getHealth()));
    } catch (error) {
      setOutcome(updateOutcome(running, label, { error }));
    } finally {
      setChecking(false);
    }
  }

  return (
    <SettingsCard
      title="Updates"
      description="How Vantor Tarnhold keeps itself current."
      flush
      actions={
        <Button size="sm" loading={checking} onClick={() => void check()}>
          Check for updates
        </Button>
      }
    >
      <SettingsRow
        label="Release channel"
        labelId="update-channel-label"
        description={channel?.description}
      >
        <Select
          value={updates.channel}
          onValueChange={(value) => {
            settingsStore.getState().change('updates', { channel: value as ReleaseChannel });
            setOutcome(null);
          }}
        >
          <SelectTrigger className="w-40" aria-labelledby="update-channel-label">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {RELEASE_CHANNELS.map((entry) => (
              <SelectItem key={entry.id} value={entry.id}>
                {entry.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </SettingsRow>
      <SettingsRow
        label="Check automatically"
        description="Look for a newer build each time the application starts."
        htmlFor="update-auto-check"
      >
        <Switch
          id="update-auto-check"
          checked={updates.autoCheck}
          onCheckedChange={(autoCheck) => settingsStore.getState().change('updates', { autoCheck })}
        />
      </SettingsRow>
      {outcome && (
        <p
          role="status"
          className={cx('m-4 rounded-md px-3 py-2 text-sm', toneClass(outcome.tone, 'subtle'))}
        >
          {outcome.text}
        </p>
      )}
    </SettingsCard>
  );
}

function LinksCard() {
  return (
    <SettingsCard
      title="Links"
      description="Documentation and support, opened in your browser."
      flush
    >
      {LINKS.map((link) => (
        <SettingsRow key={link.label} label={link.label} description={link.description}>
          <IconButton
            label={`Open ${link.label}`}
            icon={<ExternalLink />}
            size="sm"
            onClick={() => void openExternal(link.address)}
          />
        </SettingsRow>
      ))}
    </SettingsCard>
  );
}

export function AboutSection() {
  return (
    <>
      <ProductCard />
      <UpdatesCard />
      <LinksCard />
    </>
  );
}
