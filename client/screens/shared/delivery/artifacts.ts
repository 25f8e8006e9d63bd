import type { Deployment, DeploymentLogLine } from '@vantor/contract';
import { logText } from './log-lines';

/** Something a run produced, made here from the run and its log; nothing is fetched. */
export interface DeploymentArtifact {
  readonly id: string;
  /** A file name, or the digest of a reference. */
  readonly name: string;
  readonly kind: string;
  readonly description: string;
  readonly sizeBytes: number | null;
  /** Null for a reference, which is copied rather than saved. */
  readonly content: string | null;
  readonly mime: string;
  readonly copyValue: string | null;
  readonly copyLabel: string | null;
}

export const TEXT_MIME = 'text/plain;charset=utf-8';
export const JSON_MIME = 'application/json;charset=utf-8';

/** The lower-cased name with every run of other characters than a–z and 0–9 made one "-". */
function slugOf(name: string): string {
  return name.toLowerCase().replace(/[^a-z0-9]+/g, '-');
}

/** The file name of a run's log as the log tab saves it. */
export function logDownloadName(deployment: Pick<Deployment, 'short_sha' | 'environment_name'>) {
  return `${deployment.short_sha}-${slugOf(deployment.environment_name)}.log`;
}

/** The stem the artifact files share: environment slug and short sha. */
export function artifactBaseName(
  deployment: Pick<Deployment, 'short_sha' | 'environment_name'>,
): string {
  const slug = slugOf(deployment.environment_name).replace(/^-/, '').replace(/-$/, '');
  return `${slug}-${deployment.short_sha}`;
}

const utf8 = new TextEncoder();

function file(
  fields: Omit<DeploymentArtifact, 'sizeBytes' | 'copyValue' | 'copyLabel' | 'content'> & {
    content: string;
  },
): DeploymentArtifact {
  return {
    ...fields,
    sizeBytes: utf8.encode(fields.content).length,
    copyValue: null,
    copyLabel: null,
  };
}

/** Indented by two spaces; a member the server left out is written as null, not dropped. */
const json = (value: unknown) =>
  JSON.stringify(value, (_key, member: unknown) => (member === undefined ? null : member), 2);

/** The log bundle, step timeline and manifest files, then the image when there is one. */
export function deploymentArtifacts(
  deployment: Deployment,
  lines: readonly DeploymentLogLine[],
): DeploymentArtifact[] {
  const base = artifactBaseName(deployment);
  const steps = Array.isArray(deployment.steps) ? deployment.steps : [];
  const artifacts = [
    file({
      id: `${deployment.id}:logs`,
      name: `${base}.log`,
      kind: 'Log bundle',
      description: `${lines.length} lines captured by the runner`,
      content: logText(lines),
      mime: TEXT_MIME,
    }),
    file({
      id: `${deployment.id}:steps`,
      name: `${base}-steps.json`,
      kind: 'Step timeline',
      description: `${steps.length} steps with durations and exit codes`,
      content: json(steps),
      mime: JSON_MIME,
    }),
    file({
      id: `${deployment.id}:manifest`,
      name: `${base}-manifest.json`,
      kind: 'Deployment manifest',
      description: 'Commit, environment, strategy and timing metadata',
      content: json({
        id: deployment.id,
        environment: deployment.environment_name,
        branch: deployment.branch,
        commit_sha: deployment.commit_sha,
        commit_message: deployment.commit_message,
        status: deployment.status,
        strategy: deployment.strategy,
        url: deployment.url,
        image_digest: deployment.image_digest,
        previous_commit_sha: deployment.previous_commit_sha,
        duration_ms: deployment.duration_ms,
        triggered_by: deployment.triggered_by?.login,
        created_at: deployment.created_at,
        started_at: deployment.started_at,
        finished_at: deployment.finished_at,
      }),
      mime: JSON_MIME,
    }),
  ];
  if (deployment.image_digest) {
    artifacts.push({
      id: `${deployment.id}:image`,
      name: deployment.image_digest,
      kind: 'Container image',
      description: 'Stored in the registry — copy the digest to pull it',
      sizeBytes: null,
      content: null,
      mime: TEXT_MIME,
      copyValue: deployment.image_digest,
      copyLabel: 'Copy image digest',
    });
  }
  return artifacts;
}
